// The answered event's outcome: health with its rule at 50, determination, damage to every
// emotion, the emotions queued for the next enemy phase, and characters chosen and granted.
#include "platform/Components.h"
#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "tests/events/EventScene.h"
#include "脚本/CharacterShow.h"
#include "脚本/Emotion.h"

// A test writes a pending outcome into round(), lets Answer run the one frame that applies it, and
// then uses UntilTurn to measure how long the next turn is held back. Amounts that were applied
// must read 0 again afterwards.
class ChoiceTrigger : public EventScene {
protected:
    /// Raises isChoose as a typed result does; returns the game time of the frame that runs it.
    double Answer() {
        round().isChoose = true;
        game.Frames(1);
        return Time::time();
    }
    /// Runs frames until the next turn has begun; returns when it did (or -1).
    double UntilTurn(int turnNum, float seconds = 5) {
        // The turn is checked before a frame is run, so a turn that has already begun returns the
        // current time unchanged. The limit counts 60 frames to the second; callers that need the
        // turn assert a result above 0 to catch the -1.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (round().turnNum == turnNum) return Time::time();
            game.Frames(1);
        }
        return -1;
    }
    // Gathers the texts of the floating numbers made from one template, found by the clone's name
    // among the scene's roots. Callers take back() as the newest, which relies on later clones
    // standing after earlier ones.
    std::vector<std::string> Floating(const char* numberTemplate) {
        std::vector<std::string> texts;
        for (Entity* e : game.scene().roots())
            if (e->name == std::string(numberTemplate) + "(Clone)") texts.push_back(e->GetInChildren<Text>()->text);
        return texts;
    }
};

TEST_F(ChoiceTrigger, HealthBelowFiftyAddsUncappedAndFromFiftyJumpsToAHundred) {
    Open(true);
    struct Case {
        int health, addHealth, expected;
    };
    // Below 50 the amount is simply added, even past 100: 49 + 60 = 109. From 50 on the amount no
    // longer matters: 50 and 80 both become 100 with an addHealth of 10.
    const Case cases[] = {{49, 60, 109}, {50, 10, 100}, {80, 10, 100}, {10, 5, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        // All cases run in one open scene, so the turn number keeps rising and is read afresh each
        // time.
        const int turn = round().turnNum;
        player().health = c.health;
        round().addHealth = c.addHealth;
        const double at = Answer();
        EXPECT_EQ(player().health, c.expected);
        EXPECT_EQ(round().addHealth, 0);
        EXPECT_EQ(Floating(names::addNumber).back(), "Health+" + std::to_string(c.addHealth) + "!");
        EXPECT_NEAR(UntilTurn(turn + 1) - at, 0.5, 1.0 / 60 + 1e-6) << "the turn starts 0.5 s later";
        game.Seconds(2.1f);
    }
}

TEST_F(ChoiceTrigger, DeterminationRaisesTheMorningsDetermination) {
    for (bool english : {false, true}) {
        Open(english);
        const int before = player().fullDetermination;
        round().addDetermination = 2;
        Answer();
        EXPECT_EQ(player().fullDetermination, before + 2);
        EXPECT_EQ(round().addDetermination, 0);
        // The label follows the language the scene was opened in, so both are checked.
        EXPECT_EQ(Floating(names::posHurtNumber).back(), english ? "Determination+2!" : "决心+2!");
    }
}

TEST_F(ChoiceTrigger, DamageToAllHitsEveryEmotionAndTheTurnStartsAfterOnePointSevenSeconds) {
    Open();
    std::vector<Ref<Entity>> hit;
    for (emotionType kind : {emotionType::sad, emotionType::bored, emotionType::happy}) {
        Entity& e = Place(kind);
        e.Get<Emotion>()->health = 10;
        hit.push_back(&e);
    }
    game.Seconds(1);
    round().allDamage = 3;
    const double at = Answer();
    EXPECT_EQ(round().allDamage, 0);
    const double started = UntilTurn(1);
    // Damage holds the turn back longer than the 0.5 s that follows a health change; the tolerance
    // is one frame.
    EXPECT_NEAR(started - at, 1.7, 1.0 / 60 + 1e-6);
    for (const Ref<Entity>& e : hit) EXPECT_EQ(e->Get<Emotion>()->health, 7) << e->name;
}

TEST_F(ChoiceTrigger, EmotionsQueuedForTheNextEnemyPhaseComeInPlaceOfItsEvent) {
    OpenWith("lateBus", false, false, [](Entity& e) {
        // The template is changed before the scene's first frame, so the event shown later carries
        // these settings. Clearing insList and filling insList1 leaves the option with emotions
        // for the next enemy phase only.
        EventButton& button = *e.GetChild(2)->Get<EventButton>();
        button.lockType = lockType::none;
        button.insList.clear();
        button.insList1 = {e.scene().FindTemplate(names::Emotion(emotionType::sad)),
                           e.scene().FindTemplate(names::Emotion(emotionType::bored))};
    });
    Entity& event = Show(0, 1);
    UntilOptionsOpen(event);
    Choose(Option(event, 0));
    ASSERT_GT(UntilTurn(1, 12), 0);
    EXPECT_TRUE(EmotionCtrl::Instance()->nagEmoList.empty()) << "nothing placed before the enemy phase";
    game.Seconds(2.1f);
    // Ending the turn starts the enemy phase, which places the two queued emotions and empties
    // insList1, so they come once.
    round().EndTurn();
    ASSERT_GT(UntilTurn(2), 0);
    auto& placed = EmotionCtrl::Instance()->nagEmoList;
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(events().entity().childCount(), 0) << "no event after this phase";
    EXPECT_TRUE(round().insList1.empty());
}

TEST_F(ChoiceTrigger, AChoiceWithARandomCharacterGrantsTheRandomOneAtOnceAndWaitsForThePick) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        Open(false, touch);
        Entity& box = *cards().characterBox;
        const std::size_t available = cards().characterList.size();
        round().isChooseCharacter = true;
        round().isRandomCharacter = true;
        Answer();
        EXPECT_EQ(box.GetChild(0)->childCount(), 1) << "the random character joins at once";
        EXPECT_EQ(mouse().entity().tag, "mouse1");
        game.Seconds(3);
        // Three seconds exceed both the 0.5 s and the 1.7 s delay of the other outcomes, so only
        // the open choice can be holding the turn.
        EXPECT_EQ(round().turnNum, 0) << "the turn waits for the pick";
        ASSERT_EQ(cards().choiceList.size(), 3u);
        // One character was granted at random and three are on offer, which makes the 4 taken from
        // the list.
        EXPECT_EQ(cards().characterList.size(), available - 4) << "granted and offered ones are never offered again";

        Entity& picked = *cards().choiceList[1];
        // The character is read before the pick, because the pick empties the choice list.
        const Ref<Entity> chosen = picked.Get<CharacterShow>()->character;
        Choose(picked);
        ASSERT_GT(UntilTurn(1), 0);
        // The random character already fills slot 0, so the picked one must land in slot 1.
        ASSERT_EQ(box.GetChild(1)->childCount(), 1);
        EXPECT_EQ(box.GetChild(1)->GetChild(0)->name, chosen->name + "(Clone)");
        EXPECT_EQ(mouse().entity().tag, "mouse");
        EXPECT_FALSE(mouse().isOnUI);
        EXPECT_TRUE(cards().choiceList.empty());
    }
}
