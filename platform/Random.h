// Seeded random draws. `Random` serves the game's draws; `Random::Look()` a second stream
// for looks only (particles, shakes), so that a change of look never changes a seed's game.
#pragma once
#include <cstdint>

#include "platform/Math.h"

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    /// Uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);
    /// Uniform float in [min, max].
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();
    std::uint64_t m_state[2]{};
};

class Random {
public:
    static void Seed(std::uint64_t seed);  ///< seeds both streams
    static int Range(int min, int max) { return Game().Range(min, max); }
    static float Range(float min, float max) { return Game().Range(min, max); }
    static Vec3 InsideUnitSphere() { return Game().InsideUnitSphere(); }
    static RandomStream& Game();
    static RandomStream& Look();
};
