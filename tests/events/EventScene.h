// The desk-event tests' fixture: the real game scene, opened with the tutorial set aside so
// that nothing runs by itself, and helpers that show an event as the enemy phase asks for it,
// wait for its options and choose one with the mouse or by touch, and the checks a player makes
// before answering an event, picking a character or ending a turn (the played weeks use them).
#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/bot/Screen.h"
#include "scenes/Content.h"
#include "tests/support/TestGame.h"
#include "脚本/CardCtrl.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"

class EventScene : public ::testing::Test {
protected:
    /// Loads the game scene; `beforeStart` runs once the scene is built, before its first frame.
    void Open(bool english = false, bool touch = false, const std::function<void()>& beforeStart = {});

    /// As Open, with the opening pool holding only the event `id`, which `adjust` may change.
    void OpenWith(const std::string& id, bool english = false, bool touch = false,
                  const std::function<void(Entity&)>& adjust = {});
    /// Asks for an event after the enemy phase of `turnNum` on `dayNum`, and enters panel
    /// mode, as the enemy phase does. Returns the event now shown.
    Entity& Show(int turnNum, int dayNum, bool isFull = false, bool isFinal = false);
    /// Runs frames until both options of `event` can be hovered.
    void UntilOptionsOpen(Entity& event);
    /// Clicks the option (or touches it and lifts the finger, in touch mode).
    void Choose(Entity& option) { Tap(option.position()); }
    /// Clicks a point, or touches it and lifts the finger, as the player would.
    void Tap(Vec3 at);
    /// Option 0 or 1 of an event.
    static Entity& Option(Entity& event, int index) { return screen::Option(event, index); }
    static EventButton& Button(Entity& event, int index) { return screen::Button(event, index); }

    /// The player's checks, as the autoplaying bots read them (see screen::).
    Entity* WaitingEvent() { return screen::WaitingEvent(); }
    /// An option of `event` that is not locked, or nullptr.
    static Entity* OpenOption(Entity& event);
    bool ChoiceOpen() { return screen::ChoiceOpen(); }
    bool CanEndTurn() { return screen::CanEndTurn(); }

    /// The event template of a content id, and the id of a shown or template event.
    Entity& Template(const std::string& id);
    std::string IdOf(const Entity& event);
    /// A clone of an emotion kind's template on a random free tile.
    Entity& Place(emotionType kind);

    EventCtrl& events() { return *EventCtrl::Instance(); }
    RoundCtrl& round() { return *RoundCtrl::Instance(); }
    PlayerCtrl& player() { return *PlayerCtrl::Instance(); }
    CardCtrl& cards() { return *CardCtrl::Instance(); }
    MouseCtrl& mouse() { return *MouseCtrl::Instance(); }
    const Content& content() { return LoadContent(); }
    int plays(int sound) { return Music::Instance()->music[sound]->playCount; }

    TestGame game;
    bool m_touch = false;
};
