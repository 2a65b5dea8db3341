// The colours every picture shares, so the whole game reads as one warm, soft style.
#pragma once
#include <cstdint>

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

/// `c` moved toward `to` by `t` (0 keeps c, 1 gives to).
constexpr Rgb Mix(Rgb c, Rgb to, double t) {
    return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t};
}
constexpr Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
constexpr Rgb Darker(Rgb c, double t) { return Mix(c, {0.18, 0.12, 0.14}, t); }

namespace palette {
constexpr Rgb ink = Hex(0x4a3838);    // outlines and drawn features: a warm brown, never black
constexpr Rgb paper = Hex(0xfff5e4);  // card and panel faces
constexpr Rgb wood = Hex(0xc98d5a);
constexpr Rgb woodDark = Hex(0x9a6440);
constexpr Rgb blush = Hex(0xff9e9e);
constexpr Rgb heartRed = Hex(0xf2596b);
constexpr Rgb gold = Hex(0xffc94a);
constexpr Rgb energy = Hex(0x4cc3ff);
constexpr Rgb leaf = Hex(0x7cc66a);
constexpr Rgb sky = Hex(0x9fd8f5);
constexpr Rgb white = Hex(0xffffff);
constexpr Rgb chalk = Hex(0x3f6b58);  // blackboard green
}  // namespace palette
