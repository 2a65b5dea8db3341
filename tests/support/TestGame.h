// The test harness: an engine on the headless back end with a fixed seed, a scene built by
// the test (or a registered one), frames on the simulated clock and a pointer driven in
// WORLD coordinates (converted through the main camera every frame, so a moving camera does
// not move the pointer off its target).
//
//   TestGame game;
//   game.Load([](Scene& s) { s.Create("Main Camera").Add<Camera>(); ... });
//   game.Click(0, -4);           // move, let a fixed step see it, press one frame, release
//   game.Seconds(0.5f);          // 30 frames of 1/60 s
//   EXPECT_TRUE(game.Logged("结束回合"));
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessBackend.h"

class TestGame {
public:
    /// Clears the log and keeps settings in memory only.
    explicit TestGame(std::uint64_t seed = 1);
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    /// Builds a scene now and makes it current; its Start runs in the first frame.
    Scene& Load(const std::function<void(Scene&)>& builder);
    /// Builds a scene registered with SceneManager (register it first, e.g. RegisterScenes).
    Scene& LoadScene(int index);
    Scene& scene() const { return Scene::Current(); }
    /// Scene path lookup in the current scene (nullptr when missing).
    Entity* Find(const std::string& path) const { return scene().Find(path); }

    /// Runs whole frames of 1/60 s.
    void Frames(int n = 1);
    /// Runs the whole frames that make up `seconds` (rounded up).
    void Seconds(float seconds);
    /// Runs frames until a fixed step has run (trigger overlaps reported); gives up after 1 s
    /// of frames, as game time does not advance at time scale 0.
    void UntilFixedStep();

    // --- pointer (world coordinates); these set the state and run no frame unless said ---
    void Move(float x, float y);
    /// Holds the button down and runs one frame (it reads as pressed in that frame).
    void Press();
    /// Lets go and runs one frame (it reads as released in that frame).
    void Release();
    /// Move, one frame (the game's pointer entity follows the input in its Update), then
    /// UntilFixedStep (its new overlaps are reported), Press, Release.
    void Click(float x, float y);
    /// A finger down at (x, y) (a touch input), one frame.
    void Touch(float x, float y);
    /// The finger lifted, one frame.
    void Lift();
    Vec2 pointer() const { return m_world; }

    Engine& engine() { return *m_engine; }
    HeadlessBackend& backend() { return *m_backend; }
    const std::vector<LogEntry>& log() const { return Log::entries(); }
    bool Logged(const std::string& text) const { return Log::Contains(text); }

private:
    bool FillInput(InputState& input) const;
    std::unique_ptr<Engine> m_engine;
    HeadlessBackend* m_backend;
    Vec2 m_world{};
    bool m_held = false;
    bool m_touch = false;
};
