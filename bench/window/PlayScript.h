// The scripted play of the window benchmark: turns of card drags and ended turns, days ended
// by sleep, a night's composition and a morning, repeated for as long as asked. Clicks land
// where the game's buttons and options stand; one that finds nothing there does nothing, so
// the script keeps going whatever the events ask.
#pragma once
#include <string>
#include <utility>
#include <vector>

enum PhaseKind { Drags, EnemyPhase, Night, Morning, PhaseCount };

struct PhaseName {
    PhaseKind kind;
    const char* name;
};
inline std::vector<PhaseName> PlayPhases() {
    return {{Drags, "card drags"}, {EnemyPhase, "enemy phase"}, {Night, "night"}, {Morning, "morning"}};
}

struct PlayScript {
    std::string text;  ///< in the game's script language
    /// Game seconds from the script's start, per phase.
    std::vector<std::pair<double, double>> spans[PhaseCount];
};

/// A script of about `seconds` of game time.
PlayScript MakePlayScript(double seconds);
