// The cards on the real game scene: every card template carries its content's numbers, and
// the hand, pointer, arrow and end-turn button stand on their entities, touch mode included.
#include <gtest/gtest.h>

#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/UI/MouseOnChange.h"

namespace {

struct GameSceneCards : ::testing::Test {
    TestGame game;
    void Load(bool touch) {
        ASSERT_TRUE(RegisterScenes({.touch = touch}));
        game.LoadScene(1);
        game.Frames(1);
    }
};

TEST_F(GameSceneCards, EveryCardTemplateCarriesItsNumbers) {
    Load(false);
    for (const CardData& data : LoadContent().cards) {
        Entity* card = game.scene().FindTemplate(names::Card(data));
        ASSERT_TRUE(card) << data.id;
        const CardBase& base = *card->Get<CardBase>();
        EXPECT_TRUE(card->Get<CardEffect>()) << data.id;
        EXPECT_EQ(base.cardNum, data.cardNum) << data.id;
        EXPECT_EQ(base.extraCardNum, data.extraCardNum) << data.id;
        EXPECT_EQ(base.energy, data.energy) << data.id;
        EXPECT_EQ(base.isArrow, data.isArrow) << data.id;
        EXPECT_EQ(base.arrowType, data.arrowType) << data.id;
        EXPECT_EQ(base.buff, data.buff) << data.id;
        EXPECT_EQ(base.debuff1, data.debuff1) << data.id;
        EXPECT_EQ(base.InsHealth, data.InsHealth) << data.id;
        EXPECT_EQ(static_cast<bool>(base.emotionShow), data.emotionShow.has_value()) << data.id;
    }
}

TEST_F(GameSceneCards, HandPointerArrowAndButtonStandOnTheirEntities) {
    for (bool touch : {false, true}) {
        Load(touch);
        const Content& content = LoadContent();
        const HandManager& hand = *HandManager::Instance();
        EXPECT_EQ(hand.maxHandSize, content.player.maxHandSize);
        EXPECT_EQ(hand.spawnPoint, game.Find(names::drawPile));
        EXPECT_EQ(&hand.handCurve->entity(), game.Find(names::handCurve));
        EXPECT_TRUE(hand.disCardPoint);

        const MouseCtrl& mouse = *MouseCtrl::Instance();
        EXPECT_EQ(&mouse.entity(), game.Find(names::pointer));
        EXPECT_EQ(mouse.isMobile, touch);
        EXPECT_EQ(mouse.entity().Get<SpriteRenderer>()->enabled, !touch);
        EXPECT_TRUE(mouse.edge);

        const CardArrow& arrow = *mouse.cardArrow->Get<CardArrow>();
        EXPECT_EQ(static_cast<int>(arrow.arrowNodes.size()), content.player.arrowNodeNum + 1);
        EXPECT_TRUE(game.Find(names::endButton)->Get<MouseOnChange>());
    }
}

}  // namespace
