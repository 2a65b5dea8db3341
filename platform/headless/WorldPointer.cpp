/*
 * Drives an engine from scripted state: the constructor registers Fill as the input source, and
 * the other methods change the button, touch, keys or world point and step frames that read them.
 * Fill captures this object, so it must outlive the engine's use of it and stay at its address.
 */
#include "platform/headless/WorldPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"

WorldPointer::WorldPointer(Engine& engine) : m_engine(engine) {
    m_engine.SetInputSource([this](InputState& input) { return Fill(input); });
}

bool WorldPointer::Fill(InputState& input) const {
    input.held = m_held;
    input.touch = m_touch;
    input.keys = m_keys;
    Entity* camera = Scene::HasCurrent() ? Scene::Current().mainCamera() : nullptr;
    const Vec2 screen = m_engine.backend().screenSize();
    input.screen = camera ? camera->Get<Camera>()->WorldToScreen(m_world, screen) : screen * 0.5f;
    if (m_wholePixels) input.screen = {std::round(input.screen.x), std::round(input.screen.y)};
    return true;
}

void WorldPointer::Frames(int n) {
    for (int i = 0; i < n; ++i) m_engine.Frame();
}

void WorldPointer::Seconds(float seconds) {
    const float frameGameSeconds = HeadlessBackend::frameSeconds * std::max(Time::speed(), 1.f);
    // The small subtraction keeps a rounding error from adding a frame: half a second at speed 1
    // is 30 frames even if the division gives 30.00001. At speed 2 it is 15, and speeds below 1
    // count as 1.
    Frames(static_cast<int>(std::ceil(seconds / frameGameSeconds - 1e-3f)));
}

void WorldPointer::UntilFixedStep() {
    if (!Scene::HasCurrent()) return;
    const long long before = Scene::Current().fixedStepCount();
    // The scene is looked up anew on each pass, since a frame may end or replace it.
    for (int i = 0; i < 60 && Scene::HasCurrent() && Scene::Current().fixedStepCount() == before; ++i) Frames(1);
}

void WorldPointer::Press() {
    m_held = true;
    Frames(1);
}

void WorldPointer::Release() {
    m_held = false;
    Frames(1);
}

void WorldPointer::Click(float x, float y) {
    Move(x, y);
    Frames(1);
    UntilFixedStep();
    Press();
    Release();
}

void WorldPointer::Touch(float x, float y) {
    Move(x, y);
    m_touch = true;
    Press();
}

void WorldPointer::Lift() {
    m_touch = true;
    Release();
}

void WorldPointer::Key(::Key key) {
    InputState pressed;
    pressed.SetKey(key, true);
    m_keys = pressed.keys;
    Frames(1);
    m_keys = 0;
    Frames(1);
}
