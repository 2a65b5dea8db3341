// A player bot on the real game scene: from the first day's opening to the main menu it reads
// what a player sees (the hand and its costs, the energy, the tiles, the panels) and acts only
// through the pointer, one decision at a time, with the mouse or by touch. It fails the test
// as soon as the week stops moving on.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/events/EventScene.h"

class CardBase;
class Ground;

/// What a played week came to.
struct WeekRecord {
    bool ending = false;            ///< the anxious emotion died and the ending played
    bool death = false;             ///< the death panel played
    bool backToMenu = false;        ///< the main menu was loaded afterwards
    int lastDay = 0;                ///< the day the week ended on
    int answered = 0;               ///< desk events answered
    int charactersPicked = 0;
    int cardsPlayed = 0;
    int nights = 0;                 ///< compositions finished
    int swaps = 0;
    std::vector<int> healthAfterSleep;  ///< the player's health after each sleep time's hits
    float seconds = 0;              ///< game time from the scene's start to the main menu

    std::string Summary() const;
};

class WeekBot : public EventScene {
protected:
    /// Opens the game scene without the tutorial, as the week starts when it is skipped.
    void OpenWeek(std::uint64_t seed, bool english, bool touch);
    /// Plays until the main menu; records a failure, and stops, when the week stalls.
    WeekRecord PlayWeek();
    EmotionCtrl& emotions() { return *EmotionCtrl::Instance(); }

private:
    /// One decision: an action through the pointer, or one frame when there is nothing to do.
    void Step(WeekRecord& record);
    bool PlayACard(WeekRecord& record);
    bool CanPlayCards();
    bool HandSettled();
    /// Where the held card is let go: the target tile of an aimed card, a point above the hand
    /// for the others; false when the card is not worth playing now.
    bool Aim(const CardBase& card, Vec3& at);
    Ground* BestTile(const CardBase& card);
    /// Puts the finger or the pressed mouse on the hand's card, slides it to `to`, lets go.
    bool Drag(Entity& card, Vec3 to, bool arrow);
    Entity* PointerCard();

    bool CompositionReady();
    bool ButtonShown(int child);
    bool MorningSettled();
    void Morning(WeekRecord& record);

    void Watch(WeekRecord& record);
    std::string State();

    std::mt19937 m_choices;
    /// Cards of this turn already tried; by reference, as a new card may take a played one's place.
    std::vector<Ref<Entity>> m_tried;
    int m_turnSeen = -1;
    bool m_sleptToday = false;
    float m_seconds = 0;
};
