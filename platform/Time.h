// Frame time, the global time scale, fixed steps and real time. Game time stops at time
// scale 0; real time never does. The engine advances it once a frame.
#pragma once

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static float deltaTime();          ///< this frame's game time (scaled)
    static float unscaledDeltaTime();  ///< this frame's real time
    static double time();              ///< game time since the scene started
    static double realtime();          ///< real time since the engine started
    static long long frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    /// Engine side: start a frame of `realSeconds`.
    static void BeginFrame(float realSeconds);
    /// Engine side: a new scene starts its game clock at 0.
    static void ResetSceneClock();
    /// Engine side: every clock back to 0 and the time scale to 1 (a new engine).
    static void Reset();
};
