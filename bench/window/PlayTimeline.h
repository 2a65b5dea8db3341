// What the game does through a script, read off its own state at every frame of a headless
// replay: the window benchmark's play checked before it is trusted, and the recording of a
// window run, whose replay gives each frame's phase of that very run.
#pragma once
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Drags: a card dragged or being played. Opening: a day's start, before its first turn. Night:
// from the sleep time to the morning. Over: a lost week's panel.
enum class Doing { Menu, Tutorial, Opening, Turn, Drags, EnemyPhase, Event, Night, Morning, Over, Count };
const char* NameOf(Doing doing);

struct Stretch {
    Doing doing;
    double from, to;  ///< game seconds from the run's start
    int day, turn;
};

struct Timeline {
    std::vector<Stretch> stretches;  ///< in order; a new one at every change of phase, day or turn
    std::string error;               ///< the script's, when it could not be played

    /// The stretches of one phase, as (from, to).
    std::vector<std::pair<double, double>> Spans(Doing doing) const;
    /// Game seconds spent in `doing` between `from` and `to`.
    double Seconds(Doing doing, double from = 0, double to = std::numeric_limits<double>::infinity()) const;
    /// The longest stretch of `doing`, in seconds, counting consecutive stretches as one.
    double Longest(Doing doing) const;
};

/// Plays `script` (its header gives the seed, language, first scene and settings) to its end.
Timeline ReplayTimeline(const std::string& script);
