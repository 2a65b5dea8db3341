// The numbered sounds: entry n of Music's list is the n-th audio source under the controller,
// so these values are the order the scene builders put the sources in.
#pragma once

enum class Sound {
    Draw = 0,            ///< a card is drawn
    Hurt = 1,            ///< an emotion is hurt
    Hover = 2,           ///< a card or button under the pointer, something appearing
    Grow = 3,            ///< an emotion gains health or death damage
    Lock = 4,            ///< an emotion is locked
    Heart = 5,           ///< a heart bullet is fired, energy is gained
    EffectText = 6,      ///< the status text of a card effect
    Charge = 7,          ///< a brave emotion charges
    LockText = 8,        ///< the lock text
    Typing = 9,          ///< event texts being typed
    Click = 10,          ///< a button is clicked
    Burst = 11,          ///< an excited emotion bursts
    DayPlace = 12,       ///< an emotion placed by the day flow or an anxious emotion
    Fanfare = 13,        ///< the character choice, a random character, the composed card
    SleepStart = 14,     ///< sleep time begins
    Night = 15,          ///< the night falls
    SleepMusic = 18,     ///< from sleep time to the night
    MorningMusic = 19,   ///< from the night until the day starts
    DayMusic = 20,       ///< days 1 to 4
    FinalDayMusic = 21,  ///< day 5
    Ending = 22,         ///< the ending
    DeathPanel = 23,     ///< the death panel
    AnxiousDies = 24,    ///< an anxious emotion dies
    // The main menu numbers its own two sources.
    MenuClick = 1,  ///< a menu button or the tutorial box is clicked
    MenuHover = 2,  ///< hovering, buttons and background pieces appearing
};
