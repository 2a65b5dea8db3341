// xoroshiro128** seeded through splitmix64: small, fast and the same on every platform.
#include "platform/Random.h"

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Distinct seeds for the two streams, so looks never share draws with the game.
constexpr std::uint64_t LookSalt = 0x6c6f6f6b73ull;
RandomStream g_game, g_look;
}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
    m_state[0] = SplitMix(seed);
    m_state[1] = SplitMix(seed);
}

std::uint64_t RandomStream::Next() {
    const std::uint64_t s0 = m_state[0];
    std::uint64_t s1 = m_state[1];
    const std::uint64_t result = Rotl(s0 * 5, 7) * 9;
    s1 ^= s0;
    m_state[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    m_state[1] = Rotl(s1, 37);
    return result;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto the span without a modulo's bias toward low values.
    const std::uint64_t pick = ((Next() >> 32) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

float RandomStream::Range(float min, float max) {
    // 24 bits over 2^24 - 1 steps reaches both 0 and 1 exactly: both bounds are included.
    const float u = static_cast<float>(Next() >> 40) / 16777215.f;
    return min + (max - min) * u;
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        Vec3 v{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (v.Dot(v) <= 1) return v;
    }
}

void Random::Seed(std::uint64_t seed) {
    g_game.Seed(seed);
    g_look.Seed(seed ^ LookSalt);
}
RandomStream& Random::Game() { return g_game; }
RandomStream& Random::Look() { return g_look; }
