/*
 * Builds a board with a hand, a pointer and a player with 10 energy, then plays cards on it by
 * moving, pressing and releasing the pointer. Build must come first; Deal puts a card in the hand,
 * Play releases it over a tile or the play area and notes the card and the time. Until and
 * SincePlay measure from that time, and Drawn leaves that card out of its count.
 */
#include "tests/effects/EffectBoard.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "tests/cards/CardTableScene.h"
#include "tests/support/ScenePaths.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Tags.h"

void EffectBoard::Build(Scene& s) {
    BuildBoardScene(s);
    for (Entity* tile : s.Find("地块")->children()) {
        tile->tag = tags::ground;
        tile->Add<TriggerArea>().size = {1.6f, 1.6f};
    }
    Entity& energy = CreateAtPath(s, names::energy);
    energy.localPosition = {-8, -2, 0};
    Entity& pile = CreateAtPath(s, names::drawPile);
    pile.localPosition = {-8, -4.5f, 0};
    BuildHand(s);
    auto& mouse = *s.Find("mouse")->Get<MouseCtrl>();
    mouse.enabled = true;
    MakePointer(s, mouse, false);

    s.Find("回合")->Get<RoundCtrl>()->canCheck = true;
    auto& p = *s.Find("玩家")->Get<PlayerCtrl>();
    p.energy = 10;
    p.energyShow = &energy;
    p.drawPile = &pile;
    // Templates are found by the enum's name, so each emotion template in the scene must be named
    // exactly like its enumerator.
    auto kind = [&s](emotionType k) { return s.FindTemplate(EnumNames(k)[static_cast<int>(k)])->ref(); };
    p.happy = kind(emotionType::happy);
    p.excited = kind(emotionType::excited);
    p.brave = kind(emotionType::brave);
    p.proud = kind(emotionType::proud);
    p.bored = kind(emotionType::bored);
    p.PosEmoList = {p.happy, p.excited, p.brave, p.proud};
}

CardBase& EffectBoard::Deal(int cardNum, ArrowType arrow, int energy) {
    Entity& card = DealCard({.energy = energy, .isArrow = arrow != ArrowType::none, .arrowType = arrow});
    auto& base = *card.Get<CardBase>();
    base.cardNum = cardNum;
    base.currentEnergy = energy;
    game.Seconds(1);  // it eases into its place in the hand
    return base;
}

void EffectBoard::Play(CardBase& card, int x, int y) {
    game.Move(card.startPos.x, card.startPos.y);
    game.UntilFixedStep();
    game.UntilFixedStep();
    game.Frames(1);
    game.Press();
    // A card without an arrow has no tile to aim at, so x and y are ignored and it is dropped at a
    // fixed point.
    const Vec3 to = card.isArrow ? WorldOf(x, y) : Vec3{8, 0, 0};
    game.Move(to.x, to.y);
    game.Seconds(0.5f);
    m_played = card.entity().ref();
    game.Release();
    ASSERT_TRUE(card.isUse) << "the pointer did not play the card";
    m_playedAt = Time::time();
}

// The small tolerance keeps rounding in the summed frame times from costing an extra frame.
void EffectBoard::Until(double seconds) {
    while (SincePlay() < seconds - 1e-6) game.Frames(1);
}

double EffectBoard::SincePlay() const { return Time::time() - m_playedAt; }

void EffectBoard::FillDeck(int count) {
    Entity& card = *game.scene().FindTemplate("card");
    for (int i = 0; i < count; ++i) player().deck.push_back(card.ref());
    player().deckNum = static_cast<int>(player().deck.size());  // its own frame step is off here
}

Emotion* EffectBoard::On(int x, int y) {
    const Ref<Entity>& standing = TileAt(x, y).emotion;
    return standing ? standing->Get<Emotion>() : nullptr;
}

int EffectBoard::Drawn() {
    // Empty references can stand in the hand list, so they are skipped too.
    auto& cards = hand().handCard;
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [&](const Ref<Entity>& c) { return c && c != m_played; }));
}
