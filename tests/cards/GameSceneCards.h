// The real game scene on a player's turn with a chosen hand, and a card slid by the mouse or
// a finger: the card tests' fixture, shared with the effect tests.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/CardLayout.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

struct GameSceneCards : ::testing::Test {
    TestGame game;
    void Load(bool touch, bool english = false) {
        ASSERT_TRUE(RegisterScenes({.english = english, .touch = touch}));
        game.LoadScene(1);
        game.Frames(1);
    }
    /// The day's opening asks for its desk event; its answer would start the turn, the test does.
    void StartTurnWith(const std::vector<std::string>& cards) {
        game.Seconds(4.1f);
        MouseCtrl& mouse = *MouseCtrl::Instance();
        mouse.entity().tag = "mouse";
        mouse.isOnUI = false;
        PlayerCtrl& player = *PlayerCtrl::Instance();
        player.drawNum = static_cast<int>(cards.size());
        player.haveCard.clear();
        for (const std::string& id : cards) player.haveCard.push_back(game.scene().FindTemplate(id)->ref());
        RoundCtrl::Instance()->StartTurn();
        game.Seconds(2.5f);
        ASSERT_EQ(HandManager::Instance()->handCard.size(), cards.size());
    }
    Entity& InHand(const std::string& id) {
        for (const Ref<Entity>& card : HandManager::Instance()->handCard)
            if (card->name.starts_with(id)) return *card;
        throw std::runtime_error("not in the hand: " + id);
    }
    /// Puts the finger (or the pressed mouse) on the card, slides it to (x, y) and lets go.
    /// A point of a hand card that the next card does not cover: left of its middle.
    static Vec2 Uncovered(const Entity& card) { return card.LocalToWorld({-cardlayout::size.x * 0.3f, 0.5f}); }

    void Slide(Entity& card, Vec2 to, bool touch) {
        const Vec2 from = Take(card, touch, 2);
        for (int step = 1; step <= 30; ++step) {
            game.Move(math::Lerp(from.x, to.x, step / 30.f), math::Lerp(from.y, to.y, step / 30.f));
            game.Frames(1);
        }
        game.Seconds(0.5f);
        LetGo(touch);
    }
    /// The finger down on the card (or the mouse there, pressed once `fixedSteps` have seen it);
    /// gives the point it is taken at.
    Vec2 Take(Entity& card, bool touch, int fixedSteps) {
        const Vec2 from = Uncovered(card);
        if (touch)
            game.Touch(from.x, from.y);
        else
            game.Move(from.x, from.y);
        for (int i = 0; i < fixedSteps; ++i) game.UntilFixedStep();
        if (!touch) game.Press();
        return from;
    }
    void LetGo(bool touch) {
        if (touch)
            game.Lift();
        else
            game.Release();
    }
};
