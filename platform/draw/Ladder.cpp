#include "platform/draw/Ladder.h"

#include <cmath>

namespace {
constexpr float stepsPerOctave = 24;
constexpr int shrinkSteps = 2;
// Room for the logarithm's rounding, so a size already on the ladder keeps its own step.
constexpr float onStep = 1e-3f;

// A line that cannot be read is laid out at the whole octave at or below it.
float BlurLine(float pixels) { return std::exp2(std::floor(std::log2(pixels) + onStep)); }
}  // namespace

namespace Ladder {
int Step(float scale) { return static_cast<int>(std::lround(std::log2(scale) * stepsPerOctave)); }
float Scale(int step) { return std::exp2(static_cast<float>(step) / stepsPerOctave); }

float LinePixels(float pixels) {
    if (!(pixels > 0)) return pixels;
    return pixels < legiblePixels ? BlurLine(pixels) : Scale(Step(pixels));
}

float SmallerLine(float pixels) {
    float smaller = pixels * Scale(-shrinkSteps);
    return smaller < legiblePixels ? BlurLine(smaller) : Scale(Step(smaller));
}
}  // namespace Ladder
