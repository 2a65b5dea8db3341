// The rule words' boxes: where they stand (inside the screen, off what is hovered), and that
// they follow the hover: a hand card, an emotion, an event option, and nothing once the hover
// ends, a drag starts, the phase changes or the finger lifts. An emotion's hover card goes with
// them.
#include <gtest/gtest.h>

#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "tests/cards/GameSceneCards.h"
#include "脚本/ChildParts.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/UI/DeckShow.h"
#include "脚本/UI/GlossaryCtrl.h"
#include "脚本/UI/GlossaryFinder.h"
#include "脚本/事件/Event.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"

namespace {

// The rectangle is 12 units high and 64/3, about 21.33, wide, which is 16:9. The deck view's test
// also measures its boxes against it, so it has to match what the camera shows at the screen size
// that test runs with.
const Rect kView{{-32.f / 3, -6}, {32.f / 3, 6}};

// Calls PlaceBoxes directly, without a scene. Boxes are 2.8 high, so the corner case's four take
// 11.2 of the view's 12 units when stacked: a column that tall leaves little room to move up or
// down and has to clear the card sideways.
TEST(GlossaryPlace, AColumnStaysOnScreenAndOffEverythingItAvoids) {
    const Vec2 size{6.6f, 2.8f};
    struct Case {
        const char* where;
        std::vector<Rect> avoid;
        int count;
    } cases[] = {
        {"hovered card, left end of the hand", {{{-9.3f, -6}, {-6, -1.5f}}}, 3},
        {"hovered card, right end of the hand", {{{6, -6}, {9.3f, -1.5f}}}, 3},
        {"hovered card, middle, with its preview on the left",
         {{{-1.65f, -6}, {1.65f, -1.5f}}, {{-10.5f, -1.6f}, {-7.2f, 3}}},
         2},
        {"an emotion's card and the emotion beside it",
         {{{-10.5f, -1.6f}, {-7.2f, 3}}, {{-6.3f, 1.4f}, {-4.9f, 2.8f}}},
         3},
        {"an option at the right edge, its hint across the panel",
         {{{0.3f, -2.6f}, {4.6f, -1.7f}}, {{-4.8f, -3.3f}, {4.8f, -2.7f}}},
         1},
        {"top left corner", {{{-10.6f, 3}, {-7, 5.9f}}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::vector<Rect> boxes = PlaceBoxes(kView, c.avoid, size, c.count, 0.12f);
        // No box may be dropped for want of room. A wrong count ends the whole test here, so the
        // cases after it do not run.
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(c.count));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(boxes[i].Inside(kView));
            for (const Rect& a : c.avoid) EXPECT_FALSE(boxes[i].Overlaps(a));
            // Each box is compared with the one before it; the first has no predecessor.
            if (i > 0) {
                EXPECT_FALSE(boxes[i].Overlaps(boxes[i - 1]));
            }
        }
    }
}

// The tests read two sides of the glossary: shown, the ids of the words on display, and boxes, the
// entities that display them. Hovering goes through the game's pointer, so the path from pointer
// to box is exercised as in play.
class GlossaryBoxes : public GameSceneCards {
protected:
    // Looked up at each call and not kept, because some tests load the scene more than once and a
    // kept reference would belong to the earlier load.
    const GlossaryCtrl& glossary() { return *GlossaryCtrl::Instance(); }
    std::vector<Rect> ActiveBoxes() {
        std::vector<Rect> out;
        // The list may hold empty references and boxes that are switched off, so its size says
        // nothing about what is on screen. Both are skipped here.
        for (const Ref<Entity>& box : glossary().boxes)
            if (box && box->activeSelf()) out.push_back(GlossaryCtrl::Bounds(*box));
        return out;
    }
    // With touch set, the finger stays down when this returns, and the caller has to lift it
    // before the next hover.
    void Hover(Entity& card, bool touch) {
        const Vec2 on = Uncovered(card);
        game.PointAt(on.x, on.y, touch);
        game.Seconds(0.6f);
    }
    /// An Excited on the field with the pointer resting on it, once the day's opening event is put
    /// away and the field takes the pointer again.
    Emotion& HoverAnExcited(bool touch) {
        Load(touch, true);
        game.Seconds(4.1f);
        // Switches off each entity that carries an Event. The callback returns true for each one
        // it is given, so the walk is not cut short at the first event.
        game.scene().Visit([](Entity& e) {
            if (e.Get<Event>()) e.SetActive(false);
            return true;
        });
        Entity& tile = *GroundCtrl::Instance()->groundList.at(9);
        Emotion& excited = *GroundCtrl::Place(*game.scene().FindTemplate(names::Emotion(emotionType::excited)),
                                              *tile.Get<Ground>(), false);
        // Has to come before the pointer is placed: in panel mode the field does not answer the
        // pointer, and the emotion would show no card.
        SetPanelMode(false);
        game.PointAt(tile.position().x, tile.position().y, touch);
        game.Seconds(0.6f);
        return excited;
    }
    // The pointer moves in a frame's step, its leaving is reported at a later fixed step, and
    // the boxes go in the frames after: a few frames, well under a tenth of a second.
    void ExpectGone() {
        game.Frames(6);
        // Ids and entities are checked separately, since a box could stay active after its word
        // has left the list.
        EXPECT_TRUE(glossary().shown.empty());
        EXPECT_TRUE(ActiveBoxes().empty());
    }
};

// The first cards of the content whose texts name rule words, as many as a hand holds.
std::vector<std::string> WordyCards() {
    std::vector<std::string> ids;
    for (const CardData& card : LoadContent().cards) {
        const bool wordy = !FindTerms(LoadContent().glossary, card.description.en, true).empty();
        // Once the list is full the loop still runs on but adds nothing, so the result is the
        // earliest matches in content order.
        if (wordy && ids.size() < static_cast<std::size_t>(LoadContent().player.maxHandSize)) ids.push_back(card.id);
    }
    return ids;
}

TEST_F(GlossaryBoxes, EveryHoveredHandCardHasItsWordsBesideItInsideTheScreen) {
    // Mouse and touch each get their own screen size, both 16:9. The scene is loaded again for
    // each pair.
    for (auto [touch, screen] : {std::pair{false, Vec2{1280, 720}}, std::pair{true, Vec2{1920, 1080}}}) {
        SCOPED_TRACE(touch ? "touch 1920x1080" : "mouse 1280x720");
        Load(touch, true);
        game.backend().SetScreenSize(screen);
        StartTurnWith(WordyCards());
        const Camera& camera = *game.scene().mainCamera()->Get<Camera>();
        // Pixel rows count downwards while world y grows upwards, so the minimum corner comes from
        // the bottom left pixel, (0, 720) on the smaller screen, and the maximum from the top
        // right, (1280, 0).
        const Rect view{camera.ScreenToWorld({0, screen.y}, screen), camera.ScreenToWorld({screen.x, 0}, screen)};
        for (const Ref<Entity>& card : HandManager::Instance()->handCard) {
            SCOPED_TRACE(card->name);
            Hover(*card, touch);
            const std::vector<Rect> boxes = ActiveBoxes();
            EXPECT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.size(), glossary().shown.size());
            // Its own words, never those of the card hovered before it.
            const std::vector<const GlossaryTerm*> words =
                FindTerms(glossary().terms, ChildOf(*card, CardPart::description)->Get<Text>()->text, true);
            // Fewer words may be shown than the text names, but never more. This also guards the
            // loop below, which indexes words by the position in shown and so expects the first
            // words in text order.
            ASSERT_LE(glossary().shown.size(), words.size());
            for (std::size_t i = 0; i < glossary().shown.size(); ++i) EXPECT_EQ(glossary().shown[i], words[i]->id);
            // A box's height divided by boxSize.y is the scale it is drawn at, and that scale
            // times baseLine is the height of its text line. The check below compares this with
            // the card's own line, allowing 0.001 for rounding.
            const float line = GlossaryCtrl::LineHeight(*ChildOf(*card, CardPart::description));
            for (const Rect& box : boxes) {
                EXPECT_TRUE(box.Inside(view));
                EXPECT_FALSE(box.Overlaps(GlossaryCtrl::Bounds(*card)));
                // No smaller than the card's own text.
                EXPECT_GE((box.max.y - box.min.y) / GlossaryCtrl::boxSize.y * GlossaryCtrl::baseLine, line - 1e-3f);
            }
            // A finger ends its hover by lifting, a mouse by moving off the card to (0, 3).
            if (touch)
                game.Lift();
            else
                game.Move(0, 3);
            ExpectGone();
        }
    }
}

TEST_F(GlossaryBoxes, TheBoxesGoWhenADragStartsOrThePhaseChanges) {
    Load(false, true);
    StartTurnWith({"smile", "allTogether", "timeOut"});
    Entity& card = InHand("allTogether");
    Hover(card, false);
    // The ids are compared in order, so a change in the order of the words fails too.
    EXPECT_EQ(glossary().shown, (std::vector<std::string>{"act", "echo"}));
    // The button stays down through the check, so the boxes have to go because of the drag itself
    // and not its end. The card is then released at y = -5.5, near the screen's lower edge at -6,
    // and gets a second to settle before the next hover.
    game.Press();
    game.Move(card.position().x, -1);
    ExpectGone();
    game.Move(card.position().x, -5.5f);
    game.Release();
    game.Seconds(1);

    Hover(InHand("timeOut"), false);
    EXPECT_EQ(glossary().shown, std::vector<std::string>{"lock"});
    // The pointer is still on the card, so the change of mode is the one thing here that can take
    // the boxes away.
    SetPanelMode(true);  // as bedtime, an event or a choice opens
    ExpectGone();
}

TEST_F(GlossaryBoxes, ACardInTheDeckViewShowsItsWordsUntilTheViewCloses) {
    Load(false, true);
    StartTurnWith({"smile"});
    // Opened as its button does (a click here would land on the tutorial still up).
    Entity& panel = *game.Find(names::deckPanel);
    game.Find(names::deckButton)->Get<DeckShow>()->ShowDeck();
    OpenOverlay(panel);
    panel.Get<Group>()->alpha = 1;
    panel.Get<Group>()->blocksRaycasts = true;
    game.Seconds(1.5f);
    const std::vector<GlossaryTerm>& terms = LoadContent().glossary;
    // Takes the first deck card whose text names at least two words; later matches leave it
    // unchanged.
    Entity* wordy = nullptr;
    for (const Ref<Entity>& card : PlayerCtrl::Instance()->deckCardUI) {
        const std::string& text = ChildOf(*card, CardPart::description)->Get<Text>()->text;
        if (!wordy && card && FindTerms(terms, text, true).size() > 1) wordy = card.Get();
    }
    ASSERT_TRUE(wordy) << "the starting deck holds a card naming two rule words";
    game.Move(wordy->position().x, wordy->position().y);
    game.Seconds(0.6f);
    const std::vector<Rect> boxes = ActiveBoxes();
    EXPECT_EQ(boxes.size(), 2u);
    for (const Rect& box : boxes) {
        EXPECT_TRUE(box.Inside(kView));
        EXPECT_FALSE(box.Overlaps(GlossaryCtrl::Bounds(*wordy)));
    }
    game.Key(Key::Escape);  // presses the view's close button
    ExpectGone();
    EXPECT_TRUE(PlayerCtrl::Instance()->deckCardUI.empty()) << "the view closed";
}

// The finger does not move between the hover and the lift, so the boxes cannot go merely because
// the pointer wandered off the card.
TEST_F(GlossaryBoxes, ALiftedFingerTakesTheBoxesWithIt) {
    Load(true, true);
    StartTurnWith({"smile", "timeOut"});
    Hover(InHand("timeOut"), true);
    EXPECT_EQ(glossary().shown, std::vector<std::string>{"lock"});
    game.Lift();
    ExpectGone();
}

TEST_F(GlossaryBoxes, AnEmotionsHoverCardGoesWhenAPanelTakesThePointerOrTheFingerLifts) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch, lifted" : "mouse, an event arrives");
        Emotion& excited = HoverAnExcited(touch);
        ASSERT_TRUE(excited._emoShow);
        if (touch)
            game.Lift();
        else
            SetPanelMode(true);  // the pointer stays on the emotion
        game.Frames(6);
        // The emotion's reference and the slot are both checked: a cleared reference alone would
        // not show that the card has left the slot.
        EXPECT_FALSE(excited._emoShow);
        EXPECT_EQ(PlayerCtrl::CardSlot()->childCount(), 0);
    }
}

TEST_F(GlossaryBoxes, AnEmotionAndAnOptionShowTheirWordsOffWhatIsHovered) {
    Emotion& excited = HoverAnExcited(false);
    ASSERT_TRUE(excited._emoShow);
    EXPECT_EQ(glossary().shown, (std::vector<std::string>{"burst", "neighbour"}));
    for (const Rect& box : ActiveBoxes()) {
        // The boxes have two things to keep clear of, the hover card and the emotion's own body on
        // the tile.
        EXPECT_FALSE(box.Overlaps(GlossaryCtrl::Bounds(*excited._emoShow)));
        EXPECT_FALSE(box.Overlaps(GlossaryCtrl::Bounds(*excited.Body())));
    }
    game.Move(0, -3);
    ExpectGone();

    EventCtrl& events = *EventCtrl::Instance();
    const Ref<Entity> homework =
        game.scene().FindTemplate(names::Event(LoadContent().Event("forgottenHomework")))->ref();
    // The five lists are each cut down to the same event, so whichever of them InsEvent draws
    // from, this event comes up.
    for (auto* pool :
         {&events.eventList1, &events.eventList2, &events.eventList3, &events.eventList4, &events.eventList5})
        *pool = {homework};
    SetPanelMode(true);
    events.InsEvent(false, false);
    game.Seconds(6);
    Entity* copy = nullptr;
    game.scene().Visit([&](Entity& e) {
        const EventButton* option = e.Get<EventButton>();
        // Requiring the option to be active in the hierarchy passes over copies that are switched
        // off, such as an inactive template. The reward test picks the option whose hint names
        // determination.
        if (option && e.activeInHierarchy() && option->addDetermination > 0) copy = &e;
        return true;
    });
    ASSERT_TRUE(copy);
    game.Move(copy->position().x, copy->position().y);
    game.Seconds(0.5f);
    EXPECT_EQ(glossary().shown, std::vector<std::string>{"determination"});
    for (const Rect& box : ActiveBoxes()) EXPECT_FALSE(box.Overlaps(GlossaryCtrl::Bounds(*copy)));
}

}  // namespace
