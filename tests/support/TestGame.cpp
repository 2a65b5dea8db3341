// The test harness (see TestGame.h).
#include "tests/support/TestGame.h"

#include <cmath>

#include "platform/Components.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"

TestGame::TestGame(std::uint64_t seed) {
    Log::Clear();
    Settings::Open("");
    auto backend = std::make_unique<HeadlessBackend>();
    m_backend = backend.get();
    m_engine = std::make_unique<Engine>(std::move(backend), seed);
    m_engine->SetInputSource([this](InputState& input) { return FillInput(input); });
}

TestGame::~TestGame() = default;

bool TestGame::FillInput(InputState& input) const {
    input.held = m_held;
    input.touch = m_touch;
    Entity* camera = Scene::HasCurrent() ? Scene::Current().mainCamera() : nullptr;
    const Vec2 screen = m_backend->screenSize();
    input.screen = camera ? camera->Get<Camera>()->WorldToScreen(m_world, screen) : screen * 0.5f;
    return true;
}

Scene& TestGame::Load(const std::function<void(Scene&)>& builder) { return SceneManager::LoadNow(builder); }
Scene& TestGame::LoadScene(int index) { return SceneManager::LoadNow(index); }

void TestGame::Frames(int n) {
    for (int i = 0; i < n; ++i) m_engine->Frame();
}

void TestGame::Seconds(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / HeadlessBackend::frameSeconds - 1e-3f)));
}

void TestGame::UntilFixedStep() {
    if (!Scene::HasCurrent()) return;
    const long long before = scene().fixedStepCount();
    for (int i = 0; i < 60 && Scene::HasCurrent() && scene().fixedStepCount() == before; ++i) Frames(1);
}

void TestGame::Move(float x, float y) { m_world = {x, y}; }

void TestGame::Press() {
    m_held = true;
    Frames(1);
}

void TestGame::Release() {
    m_held = false;
    Frames(1);
}

void TestGame::Click(float x, float y) {
    Move(x, y);
    Frames(1);
    UntilFixedStep();
    Press();
    Release();
}

void TestGame::Touch(float x, float y) {
    Move(x, y);
    m_touch = true;
    Press();
}

void TestGame::Lift() {
    m_touch = true;
    Release();
}
