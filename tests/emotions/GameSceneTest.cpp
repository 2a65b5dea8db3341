// The board on the real game scene: the grid in tile order with the content's coordinates,
// every kind's unit from its content, and a placement through the turn flow's operation.
#include <gtest/gtest.h>

#include "scenes/Content.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"

namespace {

struct GameScene : ::testing::Test {
    TestGame game;
    void SetUp() override {
        ASSERT_TRUE(RegisterScenes({}));
        game.LoadScene(1);
        game.Frames(1);
    }
};

TEST_F(GameScene, TheGridListsItsTilesInChildOrderWithTheContentsCoordinates) {
    const Content& content = LoadContent();
    auto& tiles = GroundCtrl::Instance()->groundList;
    ASSERT_EQ(tiles.size(), content.player.tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->siblingIndex(), static_cast<int>(i));
        EXPECT_EQ(tiles[i]->Get<Ground>()->groundPos, content.player.tiles[i].groundPos);
        EXPECT_TRUE(tiles[i]->Get<Ground>()->IsFree());
    }
}

TEST_F(GameScene, EveryKindsUnitCarriesItsContent) {
    for (const EmotionData& data : LoadContent().emotions) {
        Entity* unit = game.scene().FindTemplate(std::string("emotion.") + EnumNames(data.kind)[int(data.kind)]);
        ASSERT_TRUE(unit);
        const Emotion& emotion = *unit->Get<Emotion>();
        EXPECT_EQ(emotion.emoType, data.kind);
        EXPECT_EQ(emotion.health, data.health);
        EXPECT_EQ(emotion.isNagtive, !IsPositive(data.kind));
        EXPECT_TRUE(emotion.emotionShow);
        EXPECT_TRUE(unit->GetChild(1)->GetChild(0)->Get<Text>());
    }
}
}  // namespace
