// What one autoplayed week came to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct WeekRecord {
    std::uint64_t seed = 0;
    std::string bot;
    bool ending = false;      ///< the anxious emotion died and the ending played
    bool death = false;       ///< the death panel played
    bool backToMenu = false;  ///< the main menu was loaded afterwards
    std::string stall;        ///< what stood still, when the week stopped moving on
    int lastDay = 0;          ///< the day the week ended on
    int answered = 0;         ///< desk events answered
    int charactersPicked = 0;
    int cardsPlayed = 0;
    int nights = 0;  ///< compositions finished
    int swaps = 0;
    std::vector<int> healthAfterSleep;  ///< the player's health after each sleep time's hits
    double seconds = 0;                 ///< game time from the menu's start to the menu again
    int warnings = 0;                   ///< warning lines the game logged

    std::string Summary() const;
};
