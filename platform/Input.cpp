// This frame's pointer and keys. Press and release are edges between the last frame's held state and
// this one's, so a back end only reports what is held.
#include "platform/Input.h"

#include <utility>

#include "platform/Components.h"
#include "platform/Scene.h"

namespace {
struct State {
    InputState now, before;
    Vec2 screenSize{1280, 720};
    bool cursorVisible = true;
    int presses = 0;  // presses seen so far
    int claimed = 0;  // the last press a click was taken from
    // A press in touch mode (the game's pointer goes to the input only while it is held) keeps
    // its release back until a fixed step has run after the press's first frame: the pointer
    // reaches the press in that frame, and only a step tells the button under it.
    bool touchMode = false;
    bool pressFrame = false;    // the last frame began a press
    long long pressSteps = -1;  // fixed steps run when the frame after the press began
    int releaseHeld = 0;        // frames the release has waited
};
// Beyond this a release goes through: at time scale 0 no fixed step comes.
constexpr int kReleaseWaitFrames = 3;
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

int Input::pressCount() { return g_input.presses; }

bool Input::GetKey(Key key) { return g_input.now.Holds(key); }
bool Input::GetKeyDown(Key key) { return g_input.now.Holds(key) && !g_input.before.Holds(key); }
void Input::SetCursorVisible(bool visible) { g_input.cursorVisible = visible; }
bool Input::cursorVisible() { return g_input.cursorVisible; }

void Input::SetTouchMode(bool on) { g_input.touchMode = on; }

void Input::BeginFrame(const InputState& state, Vec2 screenSize) {
    State& g = g_input;
    const long long steps = Scene::HasCurrent() ? Scene::Current().fixedStepCount() : 0;
    if (std::exchange(g.pressFrame, false)) g.pressSteps = steps;
    const bool waits = (g.touchMode || g.now.touch) && g.now.held && !state.held && steps == g.pressSteps &&
                       g.releaseHeld < kReleaseWaitFrames;
    g.releaseHeld = waits ? g.releaseHeld + 1 : 0;
    g.before = g.now;
    g.now = state;
    if (waits) {
        g.now.held = true;
        g.now.screen = g.before.screen;
    }
    g.pressFrame = GetButtonDown();
    if (g.pressFrame) ++g.presses;
    g.screenSize = screenSize;
}

Vec2 Input::screenSize() { return g_input.screenSize; }
void Input::Reset() { g_input = State{}; }
