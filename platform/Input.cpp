// This frame's pointer and keys. Press and release are edges between the last frame's held state and
// this one's, so a back end only reports what is held.
#include "platform/Input.h"

#include "platform/Components.h"
#include "platform/Scene.h"

namespace {
struct State {
    InputState now, before;
    Vec2 screenSize{1280, 720};
    bool cursorVisible = true;
    int presses = 0;  // presses seen so far
    int claimed = 0;  // the last press a click was taken from
};
State g_input;
}  // namespace

Vec3 Input::worldPosition() {
    Entity* camera = Scene::HasCurrent() ? Scene::Current().mainCamera() : nullptr;
    if (!camera) return {};
    return {camera->Get<Camera>()->ScreenToWorld(g_input.now.screen, g_input.screenSize), 0};
}

bool Input::GetButton() { return g_input.now.held; }
bool Input::GetButtonDown() { return g_input.now.held && !g_input.before.held; }
bool Input::GetButtonUp() { return !g_input.now.held && g_input.before.held; }
bool Input::isTouch() { return g_input.now.touch; }

bool Input::ClaimPress() {
    if (!g_input.now.held && !g_input.before.held) return false;
    if (g_input.claimed == g_input.presses) return false;
    g_input.claimed = g_input.presses;
    return true;
}

bool Input::GetKey(Key key) { return g_input.now.Holds(key); }
bool Input::GetKeyDown(Key key) { return g_input.now.Holds(key) && !g_input.before.Holds(key); }
void Input::SetCursorVisible(bool visible) { g_input.cursorVisible = visible; }
bool Input::cursorVisible() { return g_input.cursorVisible; }

void Input::BeginFrame(const InputState& state, Vec2 screenSize) {
    g_input.before = g_input.now;
    g_input.now = state;
    if (GetButtonDown()) ++g_input.presses;
    g_input.screenSize = screenSize;
}

Vec2 Input::screenSize() { return g_input.screenSize; }
void Input::Reset() { g_input = State{}; }
