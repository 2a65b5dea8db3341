// The effect tests' fixture: the emotion tests' board with the card tests' hand and a live
// pointer, so that a card is played as the player plays it: picked up, aimed at a tile (or
// dragged above the play line) and released.
#pragma once
#include "tests/emotions/Board.h"
#include "脚本/CardBase.h"
#include "脚本/GameTypes.h"
#include "脚本/HandManager.h"

class EffectBoard : public Board {
public:
    void Build(Scene& scene) override;

    /// A card of effect `cardNum` in the hand; aimed when `arrow` is not none.
    CardBase& Deal(int cardNum, ArrowType arrow = ArrowType::none, int energy = 0);
    /// Plays the card through the pointer onto tile (x, y), or above the play line when the
    /// card is not aimed. Returns in the frame of the release, when UseEffect has run.
    void Play(CardBase& card, int x = 0, int y = 0);
    /// Runs frames until `seconds` of game time have passed since the play.
    void Until(double seconds);
    double SincePlay() const;
    /// `count` deck entries of the card template, so that draws find cards.
    void FillDeck(int count);

    /// The emotion on tile (x, y), or nullptr.
    Emotion* On(int x, int y);
    HandManager& hand() { return *HandManager::Instance(); }
    /// Cards in the hand other than the one played.
    int Drawn();

    using Board::CountClones;
    using Board::FillTo;
    using Board::Floating;
    using Board::game;
    using Board::listed;
    using Board::lists;
    using Board::PlayCount;
    using Board::player;
    using Board::Put;
    using Board::round;
    using Board::Shows;
    using Board::Template;
    using Board::TileAt;

private:
    Vec3 WorldOf(int x, int y) { return TileAt(x, y).entity().position(); }
    Ref<Entity> m_played;
    double m_playedAt = 0;
};
