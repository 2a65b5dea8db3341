#include "app/bot/WeekPlayer.h"

#include <algorithm>
#include <optional>

#include "app/bot/Screen.h"
#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/CardLayout.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/Sound.h"
#include "脚本/主菜单/MenuMouse.h"
#include "脚本/主菜单/TeacherChange.h"

namespace {
// The left part of a hand card, which the card to its right does not cover.
constexpr float kHoverOffset = -cardlayout::size.x * 0.3f;
// Where the mouse waits between plays: over nothing that reacts to it.
constexpr Vec2 kAway{-10, 5.8f};

RoundCtrl& round() { return *RoundCtrl::Instance(); }
PlayerCtrl& player() { return *PlayerCtrl::Instance(); }
MouseCtrl& mouse() { return *MouseCtrl::Instance(); }
// What a player hears tells how the week ended.
int plays(Sound sound) { return Music::Instance()->music[static_cast<int>(sound)]->playCount; }

/// Last night's offer stays listed, its cards gone.
bool Offered(const std::vector<Ref<Entity>>& cards) {
    return std::any_of(cards.begin(), cards.end(), [](const Ref<Entity>& card) { return bool(card); });
}

/// Anything that moves a week on: what the screen shows, what the week has answered and played.
struct Progress {
    std::optional<screen::Sight> sight;  // none in the menu
    int answered, cardsPlayed, nights, swaps;
    bool inWeek;
    bool operator==(const Progress&) const = default;
};

std::vector<Entity*> Live(const std::vector<Ref<Entity>>& cards) {
    std::vector<Entity*> live;
    for (const Ref<Entity>& card : cards)
        if (card) live.push_back(card.Get());
    return live;
}
}  // namespace

WeekRecord WeekPlayer::Play() {
    WeekRecord record;
    const double start = Time::unscaledTime();
    double progressAt = start;
    std::optional<Progress> progress;
    for (;;) {
        const double now = Time::unscaledTime();
        const bool menu = Scene::Current().index() == 0;
        if (menu && m_inWeek) {
            record.backToMenu = Scene::Current().Find(names::menuStart) != nullptr;
            break;
        }
        m_inWeek = m_inWeek || !menu;
        if (!menu) Watch(record);
        Progress key{menu ? std::nullopt : std::optional(screen::Look()), record.answered, record.cardsPlayed,
                     record.nights, record.swaps, m_inWeek};
        if (key != progress) {
            progress = std::move(key);
            progressAt = now;
        }
        if (now - progressAt > kStallSeconds) {
            record.stall = menu ? "the main menu" : screen::State();
            break;
        }
        if (menu)
            Menu();
        else
            Step(record);
    }
    record.seconds = Time::unscaledTime() - start;
    return record;
}

void WeekPlayer::Menu() {
    Entity* tick = Scene::Current().Find(names::menuTick);
    if (MenuMouse::Instance()->isLoad) return m_pointer.Frames(1);
    // The box shows a tick once the tutorial will be skipped.
    if (tick && !tick->Get<TeacherChange>()->isSkip)
        Tap(tick->position());
    else
        Tap(Scene::Current().Find(names::menuStart)->position());
    m_pointer.Seconds(0.25f);
}

void WeekPlayer::Step(WeekRecord& record) {
    const int turn = round().dayNum * 100 + round().turnNum;
    if (turn != m_turnSeen) {
        m_turnSeen = turn;
        m_tried.clear();
    }
    EmotionCtrl& emotions = *EmotionCtrl::Instance();
    CardCtrl& cards = *CardCtrl::Instance();
    if (player().isOver) return m_pointer.Frames(1);  // the ending or the death panel runs by itself
    if (Entity* event = screen::WaitingEvent()) {
        const std::vector<int> open = screen::OpenOptions(*event);
        if (open.empty()) return m_pointer.Frames(1);  // stands still: reported as a stall
        Tap(screen::Option(*event, m_bot.Answer(*event, open)).position());
        ++record.answered;
    } else if (screen::ChoiceOpen()) {
        Tap(m_bot.PickCharacter(Live(cards.choiceList))->position());
        ++record.charactersPicked;
        m_pointer.Seconds(0.5f);
    } else if (screen::CompositionReady()) {
        Tap(m_bot.Compose(Live(cards.chooseCard))->position());
    } else if (screen::SleepButtonShown(2)) {
        Tap(emotions.sleepPanel->GetChild(2)->position());
        ++record.nights;
    } else if (screen::SleepButtonShown(3) && screen::MorningSettled()) {
        Morning(record);
    } else if (screen::CanPlayCards() && !screen::HandSettled()) {
        m_pointer.Frames(1);
    } else if (!(screen::CanPlayCards() && PlayACard(record))) {
        if (screen::CanEndTurn() && !mouse().isCheck)
            Tap(round().endButton->position());
        else
            m_pointer.Frames(1);
    }
}

bool WeekPlayer::PlayACard(WeekRecord& record) {
    std::vector<Ref<Entity>> untried;
    for (const Ref<Entity>& card : screen::Affordable())
        if (std::find(m_tried.begin(), m_tried.end(), card) == m_tried.end()) untried.push_back(card);
    std::optional<CardPlay> play = untried.empty() ? std::nullopt : m_bot.NextPlay(untried);
    if (!play) return false;
    m_tried.push_back(play->card);
    if (Drag(*play->card, play->at, play->card->Get<CardBase>()->isArrow)) ++record.cardsPlayed;
    return true;
}

void WeekPlayer::Tap(Vec3 at) {
    if (!m_touch) return m_pointer.Click(at.x, at.y);
    m_pointer.Touch(at.x, at.y);
    m_pointer.Frames(3);
    m_pointer.Lift();
}

bool WeekPlayer::Drag(Entity& card, Vec3 to, bool arrow) {
    const Ref<Entity> held = card.ref();
    const Vec3 from = card.position() + Vec3{kHoverOffset, 0, 0};
    if (m_touch)
        m_pointer.Touch(from.x, from.y);
    else
        m_pointer.Move(from.x, from.y);
    // The pointer's trigger meets the card's and stays on it a step before the card is its own.
    for (int i = 0; i < 12 && mouse().onCard.Get() != &card; ++i) m_pointer.Frames(1);
    if (mouse().onCard.Get() != &card) {
        if (m_touch) m_pointer.Lift();
        return false;
    }
    if (!m_touch) m_pointer.Press();
    constexpr int kSteps = 24;
    for (int step = 1; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        m_pointer.Move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        m_pointer.Frames(1);
    }
    for (int i = 0; i < 30 && held && arrow && !held->Get<CardBase>()->target; ++i) m_pointer.Frames(1);
    m_pointer.Seconds(0.2f);
    if (m_touch)
        m_pointer.Lift();
    else
        m_pointer.Release();
    // The mouse moves off the hand, which lays its cards out again.
    if (!m_touch) m_pointer.Move(kAway.x, kAway.y);
    for (int i = 0; i < 120 && mouse().isCheck; ++i) m_pointer.Frames(1);
    return held && held->Get<CardBase>()->isUse;
}

void WeekPlayer::Morning(WeekRecord& record) {
    EmotionCtrl& emotions = *EmotionCtrl::Instance();
    while (player().determination > 0) {
        Entity* swap = m_bot.Swap(Live(emotions.dayChooseCard));
        if (!swap) break;
        Tap(swap->position());
        ++record.swaps;
        m_pointer.Frames(1);
        for (int i = 0; i < 60 * 3 && !screen::MorningSettled(); ++i) m_pointer.Frames(1);
    }
    Tap(emotions.sleepPanel->GetChild(3)->position());
}

void WeekPlayer::Watch(WeekRecord& record) {
    record.lastDay = round().dayNum;
    if (player().isOver) {
        record.ending = record.ending || plays(Sound::AnxiousDies) > 0;
        record.death = record.death || plays(Sound::DeathPanel) > 0;
    }
    // The hits of sleep time are over once the composition offers cards or the game is lost;
    // a win in Friday's evening is no sleep.
    if (!round().isNight)
        m_sleptToday = false;
    else if (!m_sleptToday && (Offered(CardCtrl::Instance()->chooseCard) || (player().isOver && !record.ending))) {
        m_sleptToday = true;
        record.healthAfterSleep.push_back(player().health);
    }
}
