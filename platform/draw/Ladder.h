// The steps sizes are painted at: a fine geometric ladder, so that what is asked for at any
// size lands on one of a few sizes that repeat. Textures climb it from their unit; texts lay
// out their line heights on it in pixels, so every text shares the same few font sizes and
// Pango's and cairo's caches (a font set and glyphs per size) stop growing with play.
#pragma once

namespace Ladder {
/// Below this line height, in pixels, a text cannot be read: a blur on its way in or out.
inline constexpr float legiblePixels = 6;

/// The step nearest to `scale`, and the scale of a step: 24 to an octave, at most 1.5 % off.
int Step(float scale);
float Scale(int step);

/// The line height, in pixels, that a text asked for at `pixels` is laid out at: its nearest
/// step, and the whole octave at or below it where it cannot be read.
float LinePixels(float pixels);
/// The next smaller line height a text that overflows its box tries, from one on the ladder
/// (two steps, about 6 % smaller).
float SmallerLine(float pixels);
}  // namespace Ladder
