// The engine: one back end, the current scene, and the frame function that drives them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Backend.h"
#include "platform/DrawList.h"

/// What a frame takes from outside the scene: the same sequence of these, from the same seed,
/// plays the same run.
struct FrameInput {
    const InputState& pointer;
    Vec2 screenSize;  ///< pixels the pointer is measured on
    float seconds;    ///< the frame's length before the time scale
};

class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend, std::uint64_t seed = 1);
    ~Engine();
    static Engine& Get();

    /// One frame: input, the scene's frame, a pending scene load, drawing (when the back end
    /// shows frames). False once quitting.
    bool Frame();
    /// Input from a script instead of the back end's, while `source` returns true (the back
    /// end is still polled for its window).
    void SetInputSource(std::function<bool(InputState&)> source);
    /// The length of each frame the input source drives, when it gives one; else the back
    /// end's clock decides.
    void SetFrameSeconds(std::function<std::optional<float>()> seconds);
    /// Told what every frame runs on, just before it runs.
    void SetFrameObserver(std::function<void(const FrameInput&)> observer);
    Backend& backend() { return *m_backend; }
    /// The draw list of the current scene as it stands.
    const DrawList& BuildDrawList();
    bool Screenshot(const std::string& path);

private:
    std::unique_ptr<Backend> m_backend;
    std::function<bool(InputState&)> m_inputSource;
    std::function<std::optional<float>()> m_frameSeconds;
    std::function<void(const FrameInput&)> m_observer;
    DrawList m_drawList;
    InputState m_polled;  // held between frames: a back end reports changes only
    InputState m_scripted;
    bool m_cursorVisible = true;
    bool m_sceneChanged = false;  // in the last frame: its sounds go after the new scene's first
};
