// Panels open through the same calls the game makes, so a shot shows what a player sees; the
// ending picture is shown at full strength, as its fade ends. Cards, emotions and effects are
// clones of the real templates on a grid of their own.
#include "app/GalleryShots.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "脚本/CardLayout.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "脚本/Burst.h"
#include "脚本/CardCtrl.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/PanelMode.h"
#include "脚本/RoundCtrl.h"
#include "脚本/UI/DeckShow.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"

namespace {

// The game opens on its tutorial; every other shot starts from the field without it.
void CloseTutorial(Scene& scene) {
    scene.Find(names::tutorial)->SetActive(false);
    SetPanelMode(false);
}

void ShowGroup(Entity& e) { e.Get<Group>()->alpha = 1; }

// The ending picture (the fade screen's child 0) as its sequence leaves it.
void ShowEnding(Scene& scene) {
    Entity& fade = *scene.Find(names::fade);
    ShowGroup(fade);
    ShowGroup(*fade.GetChild(0));
}

Emotion& Stand(Scene& scene, emotionType kind, int tile) {
    Entity& ground = *GroundCtrl::Instance()->groundList.at(tile);
    return *GroundCtrl::Place(*scene.FindTemplate(names::Emotion(kind)), *ground.Get<Ground>(), false);
}

void EveryEmotion(Scene& scene) {
    CloseTutorial(scene);
    const auto& emotions = LoadContent().emotions;
    for (std::size_t i = 0; i < emotions.size(); ++i) {
        Emotion& e = Stand(scene, emotions[i].kind, static_cast<int>(i));
        // A lock on a third of them, death damage on another third, bare labels on the rest
        // (the hate emotion locks every positive one by itself).
        if (i % 3 == 1) e.LockEmotion(2);
        if (i % 3 == 2) e.GetDeathDamage(3);
    }
}

void Effects(Scene& scene) {
    CloseTutorial(scene);
    Emotion& happy = Stand(scene, emotionType::happy, 0);
    Emotion& sad = Stand(scene, emotionType::sad, 9);
    Emotion& angry = Stand(scene, emotionType::angry, 14);
    Emotion& brave = Stand(scene, emotionType::brave, 3);
    happy.AddBuff(2);
    sad.Hurt(1, false);
    brave.Hurt(1, false);
    happy.HurtBullet(sad.entity().ref(), 1);
    angry.HurtBullet(happy.entity().ref(), 1);
    float x = -6;
    for (const char* name : {names::emoParticle, names::UIParticle, names::hurtParticle, names::exciedBoomParticle}) {
        Burst(*scene.FindTemplate(name), {x, -3.5f, 0}, 110);
        x += 4;
    }
}

// Cards at `scale` times their hand size, as many rows of them as fit on the screen.
struct CardGrid {
    static constexpr float width = cardlayout::size.x, height = cardlayout::size.y, gap = 0.15f;
    float scale;
    int columns() const { return static_cast<int>((20.4f + gap * scale) / ((width + gap) * scale)); }
    int rows() const { return static_cast<int>((11.6f + gap * scale) / ((height + gap) * scale)); }
    int perPage() const { return columns() * rows(); }
};

void CardPage(Scene& scene, CardGrid grid, const std::vector<std::string>& templates) {
    CloseTutorial(scene);
    // The HUD draws over cards, which in play never reach it.
    scene.Find("Canvas/操作")->SetActive(false);
    const int count = static_cast<int>(templates.size());
    const int columns = grid.columns(), rows = (count + columns - 1) / columns;
    const float dx = (CardGrid::width + CardGrid::gap) * grid.scale,
                dy = (CardGrid::height + CardGrid::gap) * grid.scale;
    Entity& sheet = scene.Create("画册");
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const Vec3 at{(column - (inRow - 1) / 2.f) * dx, ((rows - 1) / 2.f - row) * dy, 0};
        Entity& card = scene.Clone(*scene.FindTemplate(templates[i]), at, 0, &sheet);
        card.localScale = Vec3::One() * grid.scale;
    }
}

// The pointer held still where a player's would rest, in place of the input it follows.
void PointAt(Vec2 at) {
    MouseCtrl& mouse = *MouseCtrl::Instance();
    mouse.isFollow = false;
    mouse.entity().SetPosition({at.x, at.y, 0});
}

// A turn with these cards in the hand, the day's opening event left out.
void HandOf(Scene& scene, const std::vector<std::string>& cards) {
    CloseTutorial(scene);
    PlayerCtrl& player = *PlayerCtrl::Instance();
    player.drawNum = static_cast<int>(cards.size());
    player.haveCard.clear();
    for (const std::string& id : cards) player.haveCard.push_back(scene.FindTemplate(id)->ref());
    RoundCtrl::Instance()->StartTurn();
}

// On the left of the card's middle, which the next card of the hand leaves uncovered.
void HoverHandCard(const std::string& id) {
    for (const Ref<Entity>& card : HandManager::Instance()->handCard)
        if (card && card->name.starts_with(id)) PointAt(card->LocalToWorld({-cardlayout::size.x * 0.3f, 0.5f}));
}

// The day's event is this one, so the shot shows the same option every time.
void OneEvent(Scene& scene, const std::string& id) {
    CloseTutorial(scene);
    EventCtrl& events = *EventCtrl::Instance();
    const Ref<Entity> only = scene.FindTemplate(names::Event(LoadContent().Event(id)))->ref();
    for (auto* pool :
         {&events.eventList1, &events.eventList2, &events.eventList3, &events.eventList4, &events.eventList5})
        *pool = {only};
    SetPanelMode(true);
    events.InsEvent(false, false);
}

void HoverOption(Scene& scene, int index) {
    std::vector<Entity*> options;
    scene.Visit([&](Entity& e) {
        if (e.Get<EventButton>() && e.activeInHierarchy()) options.push_back(&e);
        return true;
    });
    if (index < static_cast<int>(options.size())) PointAt(options[index]->position().xy());
}

// As many pages as the templates need, "FILE.png" or "FILE-1.png", "FILE-2.png", ….
void AddCardPages(std::vector<GalleryShot>& shots, const std::string& file, CardGrid grid,
                  const std::vector<std::string>& templates) {
    const int total = static_cast<int>(templates.size()), perPage = grid.perPage();
    const int pages = (total + perPage - 1) / perPage;
    for (int page = 0; page < pages; ++page) {
        const auto first = templates.begin() + page * perPage;
        const std::vector<std::string> onPage(first, first + std::min(perPage, total - page * perPage));
        const std::string name = pages == 1 ? file : file + "-" + std::to_string(page + 1);
        shots.push_back({name + ".png", 1, 0.5f, [=](Scene& s) { CardPage(s, grid, onPage); }});
    }
}

// The tutorial's later pages, each shown alone as its next button leaves it.
void AddTutorialPages(std::vector<GalleryShot>& shots) {
    const int count = static_cast<int>(LoadContent().tutorial.size());
    for (int page = 1; page < count; ++page)
        shots.push_back({"panel-tutorial-" + std::to_string(page + 1) + ".png", 1, 0.5f, [page](Scene& s) {
                             Entity& pages = *s.Find(names::tutorial)->GetChild(0);
                             for (int i = 0; i < pages.childCount(); ++i)
                                 pages.GetChild(i)->Get<Group>()->alpha = i == page ? 1.f : 0.f;
                         }});
}

}  // namespace

std::vector<GalleryShot> GalleryShots() {
    std::vector<GalleryShot> shots = {
        {"menu.png", 0, 2, nullptr},
        {"game.png", 1, 2.5f,
         [](Scene& s) {
             CloseTutorial(s);
             RoundCtrl::Instance()->StartTurn();
         }},
        {"panel-tutorial.png", 1, 2, nullptr},
        {"panel-event.png", 1, 6,
         [](Scene& s) {
             CloseTutorial(s);
             EventCtrl::Instance()->InsEvent(false, false);
         }},
        {"panel-event-final.png", 1, 6,
         [](Scene& s) {
             CloseTutorial(s);
             EventCtrl::Instance()->InsEvent(false, true);
         }},
        {"panel-settings.png", 1, 0.5f,
         [](Scene& s) {
             CloseTutorial(s);
             s.Find(names::settingsPanel)->localScale = Vec3::One();
         }},
        {"panel-character.png", 1, 2,
         [](Scene& s) {
             CloseTutorial(s);
             CardCtrl::Instance()->InsCharacterChoose();
         }},
        {"panel-deck.png", 1, 2,
         [](Scene& s) {
             CloseTutorial(s);
             // As its button opens it, so the panel carries that button's name.
             s.Find(names::deckButton)->Get<DeckShow>()->Press();
         }},
        {"panel-sleep.png", 1, 1.8f,
         [](Scene& s) {
             CloseTutorial(s);
             EmotionCtrl::Instance()->SleepTime();
         }},
        {"panel-night.png", 1, 14,
         [](Scene& s) {
             CloseTutorial(s);
             EmotionCtrl::Instance()->SleepTime();
         }},
        {"panel-morning.png", 1, 13,
         [](Scene& s) {
             CloseTutorial(s);
             SetPanelMode(true);
             ShowGroup(*s.Find(names::sleepPanel));
             EmotionCtrl::Instance()->SwitchNight();
         }},
        {"panel-death.png", 1, 7.5f,
         [](Scene& s) {
             CloseTutorial(s);
             EmotionCtrl& emotions = *EmotionCtrl::Instance();
             emotions.StartSequence(emotions.DeathPanel());
         }},
        {"panel-ending.png", 1, 0.5f,
         [](Scene& s) {
             CloseTutorial(s);
             ShowEnding(s);
         }},
        {"emotions.png", 1, 1.5f, EveryEmotion},
        // Hovered: a hand card, an event's option and an emotion, each with its rule words' boxes.
        {"hover-card.png", 1, 2.5f,
         [](Scene& s) {
             HandOf(s, {"smile", "allTogether", "timeOut", "sayIt"});
         },
         [](Scene&) { HoverHandCard("allTogether"); }},
        {"hover-option.png", 1, 6, [](Scene& s) { OneEvent(s, "forgottenHomework"); },
         [](Scene& s) { HoverOption(s, 1); }},
        {"hover-emotion.png", 1, 1,
         [](Scene& s) {
             CloseTutorial(s);
             Stand(s, emotionType::sad, 8);
             Stand(s, emotionType::excited, 9);
         },
         [](Scene&) { PointAt(GroundCtrl::Instance()->groundList.at(9)->position().xy()); }},
        {"effects.png", 1, 0.2f, Effects},
    };
    AddTutorialPages(shots);
    std::vector<std::string> cards, infos;
    for (const CardData& card : LoadContent().cards) cards.push_back(names::Card(card));
    for (const EmotionData& emotion : LoadContent().emotions) infos.push_back(names::EmotionInfo(emotion.kind));
    AddCardPages(shots, "cards", {1}, cards);
    AddCardPages(shots, "cards-shown", {1.5f}, cards);
    // The emotions' hover cards, at the size they show beside the pointer.
    AddCardPages(shots, "emotion-cards", {1.5f}, infos);
    return shots;
}
