// The cards on the real game scene: every card template carries its content's numbers; the
// hand, pointer, arrow and end-turn button stand on their entities; and on a player's turn a
// card is played by dragging it up, one is aimed at a tile and one is put back, with the
// mouse and by touch; and a hovered card of a full hand shows whole on screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Time.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/cards/GameSceneCards.h"
#include "脚本/CardArrow.h"
#include "脚本/ChildParts.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/HandManager.h"
#include "脚本/Ground.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/UI/MouseOnChange.h"

namespace {

// The box starts inside out, so the first point added sets both corners, whatever its sign.
struct Box {
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    void Add(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

/// Every picture of the card (face, badge, picture), turned and scaled as it is drawn.
void AddDrawnPictures(const Entity& e, Box& box) {
    // An inactive entity hides everything below it, so the walk ends here. A disabled sprite hides
    // only itself, and its children are still visited.
    if (!e.activeSelf()) return;
    if (const auto* sprite = e.Get<SpriteRenderer>(); sprite && sprite->enabled) {
        const Vec3 scale = e.lossyScale();
        const Vec2 half{sprite->size.x * scale.x / 2, sprite->size.y * scale.y / 2};
        // The corners are turned about the middle of the picture before they are added, so a
        // leaning card gets a wider box than its size. A square of 2 by 2 turned by 45 degrees
        // reaches about 1.41 from its middle instead of 1.
        for (Vec2 corner : {half, Vec2{-half.x, half.y}, -half, Vec2{half.x, -half.y}})
            box.Add(e.position().xy() + math::Rotate(corner, e.rotation()));
    }
    for (const Entity* child : e.children()) AddDrawnPictures(*child, box);
}

/// As many different cards as the hand holds.
std::vector<std::string> AFullHand() {
    std::vector<std::string> ids;
    for (const CardData& data : LoadContent().cards) ids.push_back(data.id);
    // The content must have at least maxHandSize cards, because resize would fill a shorter list
    // up with empty ids.
    ids.resize(LoadContent().player.maxHandSize);
    return ids;
}

TEST_F(GameSceneCards, EveryCardTemplateCarriesItsNumbers) {
    Load(false);
    for (const CardData& data : LoadContent().cards) {
        Entity* card = game.scene().FindTemplate(names::Card(data));
        // An ASSERT and not an EXPECT, since the pointer is followed on the next line.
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
        // The content holds an optional and the card a reference, so what is compared is whether
        // there is a preview, not which one.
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
        // handCurve refers to the spline component, so its entity is what must match the one found
        // by name.
        EXPECT_EQ(&hand.handCurve->entity(), game.Find(names::handCurve));
        EXPECT_TRUE(hand.disCardPoint);

        const MouseCtrl& mouse = *MouseCtrl::Instance();
        EXPECT_EQ(&mouse.entity(), game.Find(names::pointer));
        EXPECT_EQ(mouse.isMobile, touch);
        // By touch the pointer entity still exists and does its work, but its sprite is switched
        // off.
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
        // Read once before any card is played; the checks below all count down from this value.
        const int energy = player.energy;

        Entity& cheer = InHand("groupCheer");
        Slide(cheer, {cheer.position().x, -4.6f}, touch);  // not high enough: back to the hand
        game.Seconds(1);
        EXPECT_FALSE(cheer.Get<CardBase>()->isUse);
        EXPECT_EQ(player.energy, energy);

        // The same card again, this time let go at y = 1, high enough to be played without a
        // target.
        Slide(cheer, {0, 1}, touch);
        EXPECT_TRUE(cheer.Get<CardBase>()->isUse);
        EXPECT_EQ(player.energy, energy - cheer.Get<CardBase>()->energy);
        game.Seconds(1);

        Entity& smile = InHand("smile");
        Entity& tile = *game.Find(names::grid)->GetChild(8);
        // The aimed card needs a free tile, so this makes sure that the ninth child of the grid
        // has no emotion standing on it.
        ASSERT_FALSE(tile.Get<Ground>()->emotion);
        // The card is destroyed before the end of the test. A Ref turns false then, while the
        // plain reference would dangle.
        const Ref<Entity> aimed = smile.ref();
        Slide(smile, tile.position().xy(), touch);
        EXPECT_TRUE(smile.Get<CardBase>()->isUse);
        // The 2 is the cost of both played cards together, because energy was read before the
        // first of them.
        EXPECT_EQ(player.energy, energy - 2);
        game.Seconds(2);
        EXPECT_FALSE(aimed) << "played, discarded and destroyed";
        // Three cards were dealt and two played, which leaves deepBreath.
        EXPECT_EQ(HandManager::Instance()->handCard.size(), 1u);
    }
}

TEST_F(GameSceneCards, ACardDrawnWhileThePointerRestsOnTheHandWaitsAtThePile) {
    Load(false);
    StartTurnWith({"smile", "sayIt"});
    Entity& rested = InHand("smile");
    // Left of the middle, on the part of the card that its right-hand neighbour does not cover.
    game.Move(rested.position().x - 0.45f, rested.position().y);
    // Ends in the first frame in which the card is reported, and gives up after 12 frames, so the
    // draw follows while the pointer is resting there.
    for (int i = 0; i < 12 && MouseCtrl::Instance()->onCard != &rested; ++i) game.Frames(1);
    ASSERT_EQ(MouseCtrl::Instance()->onCard, &rested);
    // The draw pile is replaced by this one card, so the draw below can bring nothing else.
    PlayerCtrl::Instance()->haveCard = {game.scene().FindTemplate("warmHug")->ref()};
    HandManager::Instance()->DrawCard(1);
    game.Seconds(1);
    // The layout stops at the pointer's card, so the new card has no place of its own yet.
    const Vec3 pile = game.Find(names::drawPile)->position();
    EXPECT_LT((InHand("warmHug").position() - pile).Length(), 0.1f);
}

TEST_F(GameSceneCards, EveryHoveredCardOfAFullHandShowsWholeOnScreen) {
    for (bool touch : {false, true}) {
        for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << (touch ? "touch " : "mouse ") << screen.x << "x" << screen.y);
            Load(touch);
            game.backend().SetScreenSize(screen);
            StartTurnWith(AFullHand());
            const Camera& camera = *game.scene().mainCamera()->Get<Camera>();
            // Screen y grows downward and world y upward. The screen's origin is therefore the
            // corner with the largest world y, and the lowest point of the card is compared with
            // bottomRight.
            const Vec2 topLeft = camera.ScreenToWorld({0, 0}, screen);
            const Vec2 bottomRight = camera.ScreenToWorld(screen, screen);
            const std::vector<Ref<Entity>> hand = HandManager::Instance()->handCard;
            for (std::size_t i = 0; i < hand.size(); ++i) {
                SCOPED_TRACE(i);
                Entity& card = *hand[i];
                // Taken while the card is at rest, before the hover straightens and enlarges it.
                const Vec2 on = Uncovered(card);
                game.PointAt(on.x, on.y, touch);
                // Long enough for the lift to finish, so the box below is measured at full size.
                // By touch the card grows more, to 1.8 instead of 1.5, and still has to fit.
                game.Seconds(0.6f);
                ASSERT_EQ(MouseCtrl::Instance()->onCard, &card);
                EXPECT_NEAR(card.localScale.x, touch ? 1.8f : 1.5f, 0.01f);
                Box drawn;
                AddDrawnPictures(card, drawn);
                EXPECT_GE(drawn.min.x, topLeft.x);
                EXPECT_LE(drawn.max.x, bottomRight.x);
                EXPECT_GE(drawn.min.y, bottomRight.y);
                EXPECT_LE(drawn.max.y, topLeft.y);
                if (touch)
                    game.Lift();
                else
                    game.Move(0, 3);
                // Lets the card settle back, so the next one is measured in a hand at rest.
                game.Seconds(0.6f);
            }
        }
    }
}

TEST_F(GameSceneCards, ACardHoveredFromBelowTheViewStaysHovered) {
    Load(false);
    game.backend().SetScreenSize({1280, 900});  // a taller window: a bar below the view
    StartTurnWith(AFullHand());
    // The rightmost card reaches below the view; the pointer rests on that part of it.
    Entity& card = *HandManager::Instance()->handCard.back();
    // The card is 1.1 high from middle to edge, so it must rest below y = -5.1 for its lower edge
    // to pass -6.2. If it did not, the pointer placed there would miss it.
    ASSERT_LT(card.position().y - 1.1f, -6.2f);
    game.Move(card.position().x, -6.2f);
    game.Seconds(0.2f);
    // Checked in every frame: a hover that lifts the card off the pointer, drops it and lifts it
    // again would look fine in a single check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames(1);
        ASSERT_EQ(MouseCtrl::Instance()->onCard, &card) << frame;
    }
}

}  // namespace

TEST_F(GameSceneCards, AFingerCarryingACardAcrossAllCardsLeavesTheDeckViewShut) {
    Load(/*touch=*/true);
    StartTurnWith({"smile", "sayIt"});
    const Vec3 button = game.Find(names::deckButton)->position();
    // Slide also lifts the finger at the button, so neither arriving there with a card nor letting
    // go may open the view.
    Slide(InHand("smile"), {button.x, button.y}, /*touch=*/true);
    game.Seconds(1);
    EXPECT_FALSE(game.Find(names::deckPanel)->Get<Group>()->blocksRaycasts) << "the view opened under the card";
    EXPECT_TRUE(PlayerCtrl::Instance()->deckCardUI.empty());
}

// The settings button's press lasts 0.2 s before the panel opens and the week stands still: a
// card taken up meanwhile is still carried in the pause, where its lift reaches no one.
class CarriedIntoThePause : public GameSceneCards, public testing::WithParamInterface<bool> {};

TEST_P(CarriedIntoThePause, TheCardGoesBackAndThePanelsButtonsTakeTheFinger) {
    const bool touch = GetParam();
    Load(touch);
    StartTurnWith({"smile", "sayIt"});
    Entity& card = InHand("smile");
    // Remembered before the card is taken up, to compare with at the end.
    const Vec3 rest = card.position();
    const Vec3 settings = game.Find(names::settingsButton)->position();
    game.Click(settings.x, settings.y);  // a finger's tap is a click as well
    // One fixed step instead of the two in Slide, so that the card is taken up before the panel
    // opens.
    const Vec2 from = Take(card, touch, 1);
    // Climbs one unit a frame, 4 in all, which takes the card well clear of the hand.
    for (int step = 1; step <= 4; ++step) {
        game.Move(from.x, from.y + static_cast<float>(step));
        game.Frames(1);
    }
    ASSERT_TRUE(MouseCtrl::Instance()->isCheck) << "the card is carried";
    game.Seconds(0.5f);
    // Both preconditions must hold here, the card carried and the game paused; otherwise the
    // release below would be an ordinary one.
    ASSERT_TRUE(Time::paused()) << "the settings opened";
    // The release falls into the pause. The card learns of it neither now nor later, so the carry
    // has to end some other way.
    LetGo(touch);
    game.Seconds(0.5f);
    Entity& panel = *game.Find(names::settingsPanel);
    const Vec3 close = ChildOf(panel, SettingsPart::close)->position();
    if (touch) {
        game.Touch(close.x, close.y);
        game.UntilFixedStep();
        game.Lift();
    } else {
        game.Click(close.x, close.y);
    }
    game.Seconds(1.5f);
    // A closed panel is scaled to 0. If the carried card still held the finger, this tap would not
    // reach the button.
    EXPECT_FLOAT_EQ(panel.localScale.x, 0) << "Close took the tap";
    EXPECT_FALSE(Time::paused());
    EXPECT_FALSE(MouseCtrl::Instance()->isCheck);
    EXPECT_FALSE(card.Get<CardBase>()->isUse) << "the card was not played";
    EXPECT_NEAR(card.position().y, rest.y, 0.5f) << "back in the hand";
}

// Bool() runs the test with false and true; the lambda names the two runs Mouse and Touch in place
// of bare indices.
INSTANTIATE_TEST_SUITE_P(Input, CarriedIntoThePause, testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Touch") : std::string("Mouse"); });
