// The engine's clocks. Game time is accumulated in double so long runs stay exact enough
// for the scheduler's epsilon comparisons.
#include "platform/Time.h"

namespace {
// One shared set of clocks: the setters change only the scale, speed and pause, and BeginFrame
// turns these into the frame's steps and adds them to the totals, so a change shows in the steps
// from the next BeginFrame on.
struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0, unpausedDeltaTime = 0, timeScale = 1, speed = 1;
    bool paused = false;
    double time = 0, unscaledTime = 0, unpausedTime = 0, realtime = 0;
    long long frameCount = 0;
};
Clock g_clock;
}  // namespace

float Time::deltaTime() { return g_clock.deltaTime; }
float Time::unscaledDeltaTime() { return g_clock.unscaledDeltaTime; }
double Time::time() { return g_clock.time; }
double Time::unscaledTime() { return g_clock.unscaledTime; }
float Time::unpausedDeltaTime() { return g_clock.unpausedDeltaTime; }
double Time::unpausedTime() { return g_clock.unpausedTime; }
double Time::realtime() { return g_clock.realtime; }
long long Time::frameCount() { return g_clock.frameCount; }
float Time::timeScale() { return g_clock.timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { g_clock.timeScale = scale < 0 ? 0 : scale; }
float Time::speed() { return g_clock.speed; }
void Time::SetSpeed(float speed) { g_clock.speed = speed < 0 ? 0 : speed; }
bool Time::paused() { return g_clock.paused; }
void Time::SetPaused(bool paused) { g_clock.paused = paused; }

// Each step derives from the one before, so their order matters: 0.02 real seconds at speed 2 and
// scale 0.5 give 0.04 unpaused, 0.04 unscaled and 0.02 game seconds; paused, the last two are 0.
void Time::BeginFrame(float realSeconds) {
    g_clock.unpausedDeltaTime = realSeconds * g_clock.speed;
    g_clock.unscaledDeltaTime = g_clock.paused ? 0 : g_clock.unpausedDeltaTime;
    g_clock.deltaTime = g_clock.unscaledDeltaTime * g_clock.timeScale;
    g_clock.time += g_clock.deltaTime;
    g_clock.unscaledTime += g_clock.unscaledDeltaTime;
    g_clock.unpausedTime += g_clock.unpausedDeltaTime;
    g_clock.realtime += realSeconds;
    ++g_clock.frameCount;
}

// Clears the step too, so nothing reads the old scene's before the next BeginFrame; scale, speed,
// pause and the other clocks carry over.
void Time::ResetSceneClock() {
    g_clock.time = 0;
    g_clock.deltaTime = 0;
}

void Time::Reset() { g_clock = Clock{}; }
