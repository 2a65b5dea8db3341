// A small playing table for the card tests: camera, pointer, hand along a three-knot curve,
// a draw pile, the arrow, the card slot, a card template and the controllers the cards read.
// The turn controllers sit on an inactive entity: found through Instance, never run.
#pragma once
#include <optional>

#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/support/TestGame.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

struct CardSpec {
    int energy = 1;
    bool isArrow = false;
    ArrowType arrowType = ArrowType::none;
};

class CardTable : public ::testing::Test {
protected:
    /// Builds the table and runs its first frame.
    void Build(bool touch = false);
    /// A clone of the card template put straight into the hand.
    Entity& Deal(CardSpec spec = {});
    /// A tile at `at`; with `nagtive` an emotion of that side stands on it.
    Entity& Tile(Vec2 at, std::optional<bool> nagtive = std::nullopt);
    /// Adds `count` entries of the card template to the deck.
    void FillDeck(int count);

    CardBase& Base(Entity& card) { return *card.Get<CardBase>(); }
    /// Moves the pointer to (x, y) and runs until the overlaps there have been reported and acted on.
    void Hover(float x, float y);
    /// Mouse: press on the card, drag to (x, y), let the card follow, release.
    void Drag(Entity& card, float x, float y);

    TestGame game;
    Scene* scene = nullptr;
    Entity* cardTemplate = nullptr;
    Entity* slot = nullptr;
    MouseCtrl* mouse = nullptr;
    HandManager* hand = nullptr;
    PlayerCtrl* player = nullptr;
    RoundCtrl* round = nullptr;
    CardArrow* arrow = nullptr;
};
