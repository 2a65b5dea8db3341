// The frame function: input, the scene's frame, a pending scene change, drawing.
// The scene load waits until after the scene's frame so that frame ends in its own scene.
#include "platform/Engine.h"

#include <utility>

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(std::unique_ptr<Backend> backend, std::uint64_t seed) : m_backend(std::move(backend)) {
    g_engine = this;
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    Random::Seed(seed);
    Audio::SetDevice(m_backend->audio());
}

Engine::~Engine() {
    // The scene's audio sources stop their voices on the back end's device: scene first.
    SceneManager::Unload();
    Audio::SetDevice(nullptr);
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() { return *g_engine; }

void Engine::SetInputSource(std::function<bool(InputState&)> source) { m_inputSource = std::move(source); }
void Engine::SetFrameSeconds(std::function<std::optional<float>()> seconds) { m_frameSeconds = std::move(seconds); }
void Engine::SetFrameObserver(std::function<void(const FrameInput&)> observer) { m_observer = std::move(observer); }

bool Engine::Frame() {
    // The back end is polled even while a script drives the input, so a window stays
    // responsive and can still be closed.
    if (!m_backend->Poll(m_polled)) return false;
    if (m_inputSource && !m_inputSource(m_scripted)) {
        m_inputSource = nullptr;
        // A script that quits ends the run here: a frame more would run on no one's input.
        if (SceneManager::quitRequested()) return false;
    }
    // The back end's clock is read every frame, so it measures one frame even when unused.
    float seconds = m_backend->FrameSeconds();
    if (m_inputSource && m_frameSeconds)
        if (std::optional<float> given = m_frameSeconds()) seconds = *given;
    const InputState& input = m_inputSource ? m_scripted : m_polled;
    const Vec2 screen = m_backend->screenSize();
    if (m_observer) m_observer({input, screen, seconds});
    Time::BeginFrame(seconds);
    Input::BeginFrame(input, screen);
    if (Scene::HasCurrent()) Scene::Current().RunFrame();
    // The old scene's voices stopped with it, and the new one's have started in its first frame.
    if (std::exchange(m_sceneChanged, false)) Audio::Device().UnloadSilent();
    if (SceneManager::ApplyPendingLoad()) {
        m_sceneChanged = true;
        m_backend->SceneChanged();
    }
    if (Input::cursorVisible() != m_cursorVisible) {
        m_cursorVisible = Input::cursorVisible();
        m_backend->SetCursorVisible(m_cursorVisible);
    }
    if (m_backend->showsFrames()) m_backend->Present(BuildDrawList());
    return !SceneManager::quitRequested();
}

const DrawList& Engine::BuildDrawList() {
    m_drawList = DrawList{};
    if (Scene::HasCurrent()) Scene::Current().CollectDraw(m_drawList);
    return m_drawList;
}

bool Engine::Screenshot(const std::string& path) { return m_backend->Screenshot(BuildDrawList(), path); }
