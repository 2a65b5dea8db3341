// The board on the real game scene: the grid in tile order with the content's coordinates,
// every kind's unit from its content, every kind placed and set to work, and the hover card
// under the real pointer.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/Components.h"
#include "platform/Settings.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HandManager.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

namespace {

// Loads the registered game scenes and works on the game's board through the controllers'
// singletons, with units copied from the content's templates. SetUp opens scene 1 with the
// tutorial on. A test that needs the day running calls Open(false), which loads the scene again,
// so it must look up units and tiles after that call. Placed units are held by Ref, since they can
// be destroyed while a test runs.
struct GameScene : ::testing::Test {
    TestGame game;
    /// With the tutorial open the day never starts, so nothing but the test acts on the board.
    void Open(bool tutorial) {
        Settings::SetInt("IsTeach", tutorial ? 1 : 0);
        // A fatal assertion leaves just this function. When it fails in SetUp the test body is
        // skipped, but after a direct call the body goes on.
        ASSERT_TRUE(RegisterScenes({}));
        game.LoadScene(1);
        game.Frames(1);
    }
    void SetUp() override { Open(true); }
    // Looks through the scene's root entities, so a number placed under a parent is not found. The
    // name is compared first, so Text is read only from clones of the number template, which must
    // carry one.
    bool Floats(const std::string& text) {
        for (Entity* e : game.scene().roots())
            if (e->name == std::string(names::addNumber) + "(Clone)" && e->Get<Text>()->text == text) return true;
        return false;
    }
    // Gives the template itself, not a placed unit; a change to it shows in the units placed
    // later.
    Entity& Unit(emotionType kind) { return *game.scene().FindTemplate(names::Emotion(kind)); }
};

TEST_F(GameScene, TheGridListsItsTilesInChildOrderWithTheContentsCoordinates) {
    const Content& content = LoadContent();
    auto& tiles = GroundCtrl::Instance()->groundList;
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(tiles.size(), content.player.tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->siblingIndex(), static_cast<int>(i));
        EXPECT_EQ(tiles[i]->Get<Ground>()->groundPos, content.player.tiles[i].groundPos);
        EXPECT_TRUE(tiles[i]->Get<Ground>()->IsFree());
    }
}

TEST_F(GameScene, EveryKindsUnitCarriesItsContent) {
    for (const EmotionData& data : LoadContent().emotions) {
        // Reads the template's component directly, so nothing has to be placed.
        const Emotion& emotion = *Unit(data.kind).Get<Emotion>();
        EXPECT_EQ(emotion.emoType, data.kind);
        EXPECT_EQ(emotion.health, data.health);
        EXPECT_EQ(emotion.isNagtive, !IsPositive(data.kind));
        EXPECT_TRUE(emotion.emotionShow);
    }
}

TEST_F(GameScene, EveryKindPlacedAndSetToWorkShowsItsStateAndClearsAway) {
    // A Ref turns false once its unit is destroyed but keeps its id; the last loop relies on both.
    std::vector<Ref<Emotion>> placed;
    for (const EmotionData& data : LoadContent().emotions) {
        Ref<Entity> unit = RoundCtrl::Instance()->RandomInsEmotion(Unit(data.kind).ref());
        ASSERT_TRUE(unit);
        placed.emplace_back(unit->Get<Emotion>());
    }
    // Lets the flights end before the labels are read.
    game.Seconds(0.6f);
    for (auto& emotion : placed) {
        SCOPED_TRACE(EnumNames(emotion->emoType)[int(emotion->emoType)]);
        const std::string label = emotion->emoType == emotionType::confused ? "?" : std::to_string(emotion->health);
        EXPECT_EQ(emotion->Label()->text, label);
        emotion->GetDeathDamage(1);
        emotion->LockEmotion(1);
        // Takes off the lock set just above, so the effect runs on an unlocked emotion.
        emotion->lockTime = 0;
        emotion->emoEffect();
        emotion->Hurt(1, false);
    }
    game.Seconds(0.5f);
    // The effects and hits above may have removed some units, so the Ref is tested before isDeath
    // is read.
    for (auto& emotion : placed)
        if (emotion && !emotion->isDeath) emotion->health = 0;
    RoundCtrl::Instance()->isNight = true;  // cleared as at sleep time, without death damage
    game.Seconds(1.5f);
    for (auto& emotion : placed) {
        // Every unit is gone but the anxious one, which stays for the ending.
        EXPECT_EQ(static_cast<bool>(emotion), emotion.id() == placed.back().id());
    }
    EXPECT_TRUE(PlayerCtrl::Instance()->isOver);
}

TEST_F(GameScene, TheRealPointerOverAnEmotionShowsItsCardInTheSlot) {
    Open(false);
    Ref<Entity> unit = RoundCtrl::Instance()->RandomInsEmotion(Unit(emotionType::sad).ref());
    ASSERT_TRUE(unit);
    // The unit must have reached its tile, or the pointer would be sent to a point it has already
    // left.
    game.Seconds(0.6f);
    game.Move(unit->position().x, unit->position().y);
    game.Seconds(0.1f);
    Entity& slot = *game.Find(names::cardSlot);
    ASSERT_EQ(slot.childCount(), 1);
    EXPECT_TRUE(unit->Get<Emotion>()->_emoShow == slot.GetChild(0));
    game.Move(-9, -5);
    game.Seconds(0.1f);
    EXPECT_EQ(slot.childCount(), 0);
}
TEST_F(GameScene, TheHoverCardShowsTheEmotionsOwnHealthOrItsHiddenMark) {
    Open(false);
    // The first entry names the tuple type, so the second can be plain braces.
    for (auto [kind, health, shown] : {std::tuple{emotionType::happy, 6, "6"}, {emotionType::confused, 4, "?"}}) {
        Ref<Entity> unit = RoundCtrl::Instance()->RandomInsEmotion(Unit(kind).ref());
        ASSERT_TRUE(unit);
        // Set before the pointer arrives, so the card has to show this value and not the
        // content's.
        unit->Get<Emotion>()->health = health;
        game.Seconds(0.6f);
        game.Move(unit->position().x, unit->position().y);
        game.Seconds(0.1f);
        Entity& slot = *game.Find(names::cardSlot);
        ASSERT_EQ(slot.childCount(), 1);
        EXPECT_EQ(slot.GetChild(0)->GetChild(2)->GetChild(0)->Get<Text>()->text, shown);
        // Empties the slot again; the next pass expects exactly one card in it.
        game.Move(-9, -5);
        game.Seconds(0.1f);
    }
}

TEST_F(GameScene, WhileEmotionsDrawARandomPlacementDrawsOneCardAndSaysSo) {
    RoundCtrl::Instance()->isEmoDraw = true;
    ASSERT_TRUE(RoundCtrl::Instance()->RandomInsEmotion(Unit(emotionType::happy).ref()));
    EXPECT_TRUE(Floats("抽！"));
    game.Seconds(1.5f);
    EXPECT_EQ(HandManager::Instance()->handCard.size(), 1u);

    RoundCtrl::Instance()->InsEmo(Unit(emotionType::sad).ref());  // the desk's placement ignores the flag
    // As long as the wait above, so a second draw would have reached the hand by now.
    game.Seconds(1.5f);
    EXPECT_EQ(HandManager::Instance()->handCard.size(), 1u);
}
}  // namespace
