// Frame time, the global time scale, the game speed, the pause, fixed steps and real time.
// Game time is real time times the game speed times the time scale, and stops at time scale 0;
// unscaled time is real time times the game speed, which the time scale leaves alone; both
// stand still while the game is paused. Unpaused time (real time times the game speed) is
// the clock of the entities that run in the pause; real time follows the wall clock. The
// engine advances them once a frame.
#pragma once

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static float deltaTime();          ///< this frame's game time (scaled)
    static float unscaledDeltaTime();  ///< this frame's time before the time scale
    static double time();              ///< game time since the scene started
    static double unscaledTime();      ///< unscaled time since the engine started
    static float unpausedDeltaTime();  ///< this frame's time for what runs in the pause
    static double unpausedTime();      ///< unpaused time since the engine started
    static double realtime();          ///< real time since the engine started
    static long long frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    /// The player's game speed: 1 normal, 2 or 3 times as much game time a frame.
    static float speed();
    static void SetSpeed(float speed);
    /// While paused, game and unscaled time stand still; only what runs in the pause moves.
    static bool paused();
    static void SetPaused(bool paused);

    /// Engine side: start a frame of `realSeconds`.
    static void BeginFrame(float realSeconds);
    /// Engine side: a new scene starts its game clock at 0.
    static void ResetSceneClock();
    /// Engine side: every clock back to 0, the time scale and the speed to 1, not paused (a new engine).
    static void Reset();
};
