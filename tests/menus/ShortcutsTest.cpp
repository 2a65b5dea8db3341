// The keys on the real game scene: each one does what the pointer does at that moment and is
// refused where the pointer is refused; the settings pause the week and resume it where it stood.
#include <functional>

#include "platform/Components.h"
#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "tests/events/EventScene.h"
#include "脚本/HandManager.h"
#include "脚本/PanelMode.h"
#include "脚本/事件/Event.h"
#include "脚本/事件/ResultText.h"

namespace {
constexpr Vec2 kSettings{9.8f, 5.5f};
constexpr Vec2 kEndTurn{9, -4.2f};
// ClickAt parks the pointer here after a click, so the next key is pressed with the pointer off
// whatever it clicked.
constexpr Vec2 kAway{-6, 4};

class Keys : public EventScene {
protected:
    /// A player's turn, `seconds` after it started.
    void TurnFor(float seconds) {
        SetPanelMode(false);
        round().isInSwitch = true;
        round().StartTurn();
        game.Seconds(seconds);
    }
    void ClickAt(Vec2 at) {
        game.Click(at.x, at.y);
        game.Move(kAway.x, kAway.y);
        game.UntilFixedStep();
    }
    float SettingsScale() { return game.Find(names::settingsPanel)->localScale.x; }
};
}  // namespace

// A turn has ended when round().canCheck falls from true to false, and each case says whether the
// press must cause that. Three cases are tried three ways and two by the keys alone, so there are
// 13 runs.
TEST_F(Keys, SpaceAndEEndTheTurnExactlyWhenTheEndTurnButtonWould) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool ends;
        bool pointerToo;  // the pointer can be tried the same way
    };
    const std::vector<Case> cases = {
        {"two seconds into a turn", [this] { TurnFor(2.1f); }, true, true},
        {"before the button is active", [this] { TurnFor(0.7f); }, false, true},
        {"a card held",
         [this] {
             // The press is left down on purpose: the first card in the hand is hovered for a
             // fixed step, pressed and dragged to the origin. The pointer cannot be tried here
             // because its button is already down, and the loop releases it after its check.
             TurnFor(2.5f);
             const Vec3 card = HandManager::Instance()->handCard.front()->position();
             game.Move(card.x, card.y);
             game.UntilFixedStep();
             game.Press();
             game.Move(0, 0);
             game.Seconds(0.3f);
         },
         false, false},
        {"the deck view open",
         [this] {
             TurnFor(2.1f);
             const Vec3 at = game.Find(names::deckButton)->position();
             ClickAt(at.xy());
             game.Seconds(0.5f);
             // Shows that the view did open; otherwise a refused key would prove nothing about
             // panels.
             ASSERT_TRUE(mouse().isOnUI);
         },
         false, true},
        {"the settings open",
         [this] {
             TurnFor(2.1f);
             ClickAt(kSettings);
             game.Seconds(0.7f);
         },
         false, false},
    };
    enum class By { Space, E, Pointer };
    for (const Case& c : cases)
        for (By by : {By::Space, By::E, By::Pointer}) {
            if (by == By::Pointer && !c.pointerToo) continue;
            // The trace gives the way as a number: 0 for Space, 1 for E, 2 for the pointer.
            SCOPED_TRACE(std::string(c.name) + " by " + std::to_string(static_cast<int>(by)));
            Open();
            c.arrange();
            // This must hold in the refused cases too. If canCheck were already false, a case that
            // expects the turn to end would pass without the press doing anything.
            ASSERT_TRUE(round().canCheck);
            if (by == By::Pointer)
                ClickAt(kEndTurn);
            else
                game.Key(by == By::Space ? Key::Space : Key::E);
            EXPECT_EQ(!round().canCheck, c.ends);
            game.Release();  // the held card's press ends with its case
        }
}

// The pointer entity's tag tells the modes apart: "mouse1" while a panel holds the pointer,
// "mouse" in play. The second half checks that one Escape closes the deck view without also
// opening the settings.
TEST_F(Keys, EscapeOpensTheSettingsAndClosesTheOpenPanel) {
    Open();
    TurnFor(2.1f);
    game.Key(Key::Escape);
    game.Seconds(0.7f);
    EXPECT_FLOAT_EQ(SettingsScale(), 1);
    EXPECT_TRUE(Time::paused());
    game.Key(Key::Escape);
    game.Seconds(0.7f);
    EXPECT_FLOAT_EQ(SettingsScale(), 0);
    EXPECT_FALSE(Time::paused());

    ClickAt(game.Find(names::deckButton)->position().xy());
    game.Seconds(0.5f);
    ASSERT_EQ(mouse().entity().tag, "mouse1") << "the deck view is open";
    game.Key(Key::Escape);
    game.Seconds(0.5f);
    EXPECT_EQ(mouse().entity().tag, "mouse") << "closed as its button closes it";
    EXPECT_FLOAT_EQ(SettingsScale(), 0) << "one key, one thing";
}

TEST_F(Keys, OneAndTwoChooseAnOpenOptionOnlyOnceItCanBeClicked) {
    // Child 2 is left unlocked and child 3 is locked, so Num1 has an option it can choose and Num2
    // has one that must refuse.
    OpenWith("lateBus", false, false, [](Entity& e) {
        e.GetChild(2)->Get<EventButton>()->lockType = lockType::none;
        e.GetChild(3)->Get<EventButton>()->lockType = lockType::happy;
    });
    Entity& event = Show(0, 1);
    // Each refused key leaves the tag at "mouse1"; only a choice turns it to "mouse". The same
    // Num1 is tried before the reveal, under the settings and after they close, so only the moment
    // differs.
    game.Key(Key::Num1);
    EXPECT_EQ(mouse().entity().tag, "mouse1") << "not before the options are revealed";
    UntilOptionsOpen(event);
    game.Key(Key::Num2);
    EXPECT_EQ(mouse().entity().tag, "mouse1") << "a locked option refuses the key as it does the pointer";
    ClickAt(kSettings);
    game.Seconds(0.7f);
    game.Key(Key::Num1);
    EXPECT_EQ(mouse().entity().tag, "mouse1") << "nothing under the settings takes a key";
    game.Key(Key::Escape);
    game.Seconds(0.7f);
    game.Key(Key::Num1);
    EXPECT_EQ(mouse().entity().tag, "mouse") << "chosen, as a click chooses it";
    game.Seconds(1.25f);
    EXPECT_EQ(events().eventShow->Get<ResultText>()->result, Button(event, 0).result);
}

TEST_F(Keys, TabCyclesTheSpeedWhichTheBadgeShows) {
    Open();
    const Entity& badge = *game.Find(names::speedBadge);
    EXPECT_FLOAT_EQ(badge.Get<Group>()->alpha, 0) << "hidden at normal speed";
    // The speed starts at 1, so three presses give 2, 3 and 1 again. The fourth press below brings
    // back 2, the value the badge must then show.
    const float expected[] = {2, 3, 1};
    for (float speed : expected) {
        game.Key(Key::Tab);
        EXPECT_FLOAT_EQ(Time::speed(), speed);
    }
    game.Key(Key::Tab);
    EXPECT_FLOAT_EQ(badge.Get<Group>()->alpha, 1);
    EXPECT_EQ(badge.GetChild(0)->Get<Text>()->text, "2×");
}

TEST_F(Keys, ThePauseHoldsAnEnemyPhaseAndATypingTextAndResumesThemWhereTheyStood) {
    OpenWith("lateBus");
    // The day's opening: the enemy phase shows the weekday, then the desk event types.
    SetPanelMode(false);
    round().EndTurn();
    game.Seconds(0.5f);
    // Time::time() stands still during the pause, so it shows how much of the phase ran. Of the 5
    // s and more that pass below, only about 0.3 may count.
    const double phaseAt = Time::time();
    ClickAt(kSettings);
    game.Seconds(5);
    EXPECT_EQ(events().entity().childCount(), 0) << "the enemy phase stood still";
    EXPECT_NEAR(Time::time() - phaseAt, 0.2 + 0.1, 0.05) << "only until the panel began to open";
    game.Key(Key::Escape);
    game.Seconds(0.7f);
    EXPECT_FALSE(Time::paused());
    Entity* shown = nullptr;
    // Waits at most 300 frames and stops at the first event shown, so the typing below is measured
    // from its start.
    for (int i = 0; i < 60 * 5 && !shown; ++i) {
        game.Frames(1);
        if (events().entity().childCount() > 0) shown = events().entity().GetChild(0);
    }
    ASSERT_NE(shown, nullptr) << "it went on";
    Event& text = *shown->Get<Event>();
    game.Seconds(1.5f);
    ASSERT_FALSE(text.currentText.empty());
    ClickAt(kSettings);
    game.Seconds(0.7f);
    ASSERT_TRUE(Time::paused());
    // A copy, because currentText goes on growing after the pause. It has to be neither empty nor
    // complete here, or standing still and going on could not be told apart.
    const std::string typed = text.currentText;
    ASSERT_LT(typed.size(), text.fullText.size());
    game.Seconds(5);
    EXPECT_EQ(text.currentText, typed) << "the typing stood still";
    game.Key(Key::Escape);
    game.Seconds(0.7f);
    EXPECT_GT(text.currentText.size(), typed.size()) << "and goes on";
    EXPECT_LT(text.currentText.size(), text.fullText.size()) << "from where it stood, not where it would be";
}
