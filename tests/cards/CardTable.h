// The card tests' fixture: the small table of CardTableScene, its controllers at hand, and
// pointer moves that wait for the overlaps to be reported.
#pragma once
#include <optional>

#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/cards/CardTableScene.h"
#include "tests/support/TestGame.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

class CardTable : public ::testing::Test {
protected:
    /// Builds the table and runs its first frame.
    void Build(bool touch = false);
    Entity& Deal(const CardTraits& traits = {}) { return DealCard(traits); }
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
    Entity* slot = nullptr;
    MouseCtrl* mouse = nullptr;
    HandManager* hand = nullptr;
    PlayerCtrl* player = nullptr;
    RoundCtrl* round = nullptr;
    CardArrow* arrow = nullptr;
};
