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
#include "platform/headless/WorldPointer.h"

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

    /// Frames, seconds and the pointer, as WorldPointer runs them.
    void Frames(int n = 1) { m_pointer->Frames(n); }
    void Seconds(float seconds) { m_pointer->Seconds(seconds); }
    void UntilFixedStep() { m_pointer->UntilFixedStep(); }
    void Move(float x, float y) { m_pointer->Move(x, y); }
    void Press() { m_pointer->Press(); }
    void Release() { m_pointer->Release(); }
    void Click(float x, float y) { m_pointer->Click(x, y); }
    void Touch(float x, float y) { m_pointer->Touch(x, y); }
    void Lift() { m_pointer->Lift(); }
    /// Rests the pointer at a point: a finger put down there, or the mouse moved onto it.
    void PointAt(float x, float y, bool touch) { touch ? Touch(x, y) : Move(x, y); }
    void Key(::Key key) { m_pointer->Key(key); }
    Vec2 pointer() const { return m_pointer->position(); }
    WorldPointer& hands() { return *m_pointer; }

    Engine& engine() { return *m_engine; }
    HeadlessBackend& backend() { return *m_backend; }
    std::vector<LogEntry> log() const { return Log::entries(); }
    bool Logged(const std::string& text) const { return Log::Contains(text); }

private:
    std::unique_ptr<Engine> m_engine;
    HeadlessBackend* m_backend;
    std::unique_ptr<WorldPointer> m_pointer;
};
