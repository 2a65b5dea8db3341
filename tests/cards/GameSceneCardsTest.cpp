// The cards on the real game scene: every card template carries its content's numbers; the
// hand, pointer, arrow and end-turn button stand on their entities; and on a player's turn a
// card is played by dragging it up, one is aimed at a tile and one is put back, with the
// mouse and by touch.
#include <gtest/gtest.h>

#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/cards/GameSceneCards.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/HandManager.h"
#include "脚本/Ground.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/UI/MouseOnChange.h"

namespace {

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

TEST_F(GameSceneCards, ACardIsPlayedAimedOrPutBackWithTheMouseAndByTouch) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        Load(touch);
        StartTurnWith({"groupCheer", "smile", "deepBreath"});
        PlayerCtrl& player = *PlayerCtrl::Instance();
        const int energy = player.energy;

        Entity& cheer = InHand("groupCheer");
        Slide(cheer, {cheer.position().x, -4.6f}, touch);  // not high enough: back to the hand
        game.Seconds(1);
        EXPECT_FALSE(cheer.Get<CardBase>()->isUse);
        EXPECT_EQ(player.energy, energy);

        Slide(cheer, {0, 1}, touch);
        EXPECT_TRUE(cheer.Get<CardBase>()->isUse);
        EXPECT_EQ(player.energy, energy - cheer.Get<CardBase>()->energy);
        game.Seconds(1);

        Entity& smile = InHand("smile");
        Entity& tile = *game.Find(names::grid)->GetChild(8);
        ASSERT_FALSE(tile.Get<Ground>()->emotion);
        const Ref<Entity> aimed = smile.ref();
        Slide(smile, tile.position().xy(), touch);
        EXPECT_TRUE(smile.Get<CardBase>()->isUse);
        EXPECT_EQ(player.energy, energy - 2);
        game.Seconds(2);
        EXPECT_FALSE(aimed) << "played, discarded and destroyed";
        EXPECT_EQ(HandManager::Instance()->handCard.size(), 1u);
    }
}

TEST_F(GameSceneCards, ACardDrawnWhileThePointerRestsOnTheHandWaitsAtThePile) {
    Load(false);
    StartTurnWith({"smile", "sayIt"});
    Entity& rested = InHand("smile");
    game.Move(rested.position().x - 0.45f, rested.position().y);
    for (int i = 0; i < 12 && MouseCtrl::Instance()->onCard != &rested; ++i) game.Frames(1);
    ASSERT_EQ(MouseCtrl::Instance()->onCard, &rested);
    PlayerCtrl::Instance()->haveCard = {game.scene().FindTemplate("warmHug")->ref()};
    HandManager::Instance()->DrawCard(1);
    game.Seconds(1);
    // The layout stops at the pointer's card, so the new card has no place of its own yet.
    const Vec3 pile = game.Find(names::drawPile)->position();
    EXPECT_LT((InHand("warmHug").position() - pile).Length(), 0.1f);
}

}  // namespace
