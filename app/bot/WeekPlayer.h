// Plays one week as a player would, from the main menu back to it: ticks "skip the tutorial",
// starts, answers events, plays cards, composes at night and starts each morning, asking its
// bot for every decision and acting only through the pointer, with the mouse or by touch.
// A week that stands still for two minutes of game time is given up as a stall.
#pragma once
#include <vector>

#include "app/bot/Bot.h"
#include "app/bot/WeekRecord.h"
#include "platform/headless/WorldPointer.h"

class WeekPlayer {
public:
    /// `pointer` drives an engine whose scenes are registered and whose main menu is loaded.
    WeekPlayer(WorldPointer& pointer, Bot& bot, bool touch) : m_pointer(pointer), m_bot(bot), m_touch(touch) {}
    /// Plays until the main menu is back (or the week stalls).
    WeekRecord Play();

    static constexpr double kStallSeconds = 120;

private:
    void Step(WeekRecord& record);
    void Menu();
    /// Plays the card the bot chooses; false when it chooses none.
    bool PlayACard(WeekRecord& record);
    void Morning(WeekRecord& record);
    /// Clicks a point, or touches it and lifts the finger.
    void Tap(Vec3 at);
    /// Takes a hand card with the finger or the pressed mouse, slides it to `to`, lets go.
    bool Drag(Entity& card, Vec3 to, bool arrow);
    void Watch(WeekRecord& record);

    WorldPointer& m_pointer;
    Bot& m_bot;
    bool m_touch;
    bool m_inWeek = false;
    /// Cards of this turn already tried; by reference, as a new card may take a played one's place.
    std::vector<Ref<Entity>> m_tried;
    int m_turnSeen = -1;
    bool m_sleptToday = false;
};
