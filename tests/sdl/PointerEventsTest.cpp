// The pointer and keys the game reads from SDL's events: one pointer, in drawn pixels, that never
// loses a click however short, and that touches move only with their first finger.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/KeyEvents.h"
#include "platform/sdl/PointerEvents.h"

namespace {
// A window of 640 x 360 points drawn at 1280 x 720 pixels (high DPI).
constexpr Vec2 window{640, 360}, output{1280, 720};

// Builds a mouse event in window points, not drawn pixels. Passing SDL_TOUCH_MOUSEID as which
// marks it as one SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that goes with the type is filled. The button's
    // state field stays zero even for a press: the type alone tells down from up.
    if (type == SDL_MOUSEMOTION)
        e.motion.which = which, e.motion.x = x, e.motion.y = y;
    else
        e.button.which = which, e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, so 0.5, 0.25 means pixel 640, 180 of the
// 1280 x 720 output. SDL_MOUSE_TOUCHID as the device marks a touch made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device, e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

// What arrives within one frame and the state expected once all of it is handled, written as
// position, held, touch. A frame without events still counts, since waiting and released clicks
// move on in it.
struct Frame {
    std::vector<SDL_Event> events;
    InputState expected;
};

// The frames run in order on one PointerEvents, so each expectation builds on the frames before
// it.
struct Case {
    const char* name;
    std::vector<Frame> frames;
};

// Mouse points double into pixels: 100, 50 becomes 200, 100. A release does not move the pointer,
// so letting go at 110, 50 still reports 200, 100. A mouse press at a place not reported in an
// earlier frame shows that place unheld for three frames and held in the fourth; moves made
// meanwhile are kept back, and only the latest appears afterwards (70, 40 as 140, 80, with 60, 40
// skipped). A finger is held from its first frame, and the touch flag outlasts its lift until a
// real mouse event.
const std::vector<Case> cases = {
    {"mouse points become drawn pixels",
     {{{Mouse(SDL_MOUSEMOTION, 100, 50)}, {{200, 100}, false, false}},
      {{Mouse(SDL_MOUSEBUTTONDOWN, 100, 50)}, {{200, 100}, true, false}},
      {{Mouse(SDL_MOUSEBUTTONUP, 110, 50)}, {{200, 100}, false, false}}}},
    {"a click inside one frame is held for that frame",
     {{{Mouse(SDL_MOUSEMOTION, 10, 10)}, {{20, 20}, false, false}},
      {{Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10)}, {{20, 20}, true, false}},
      {{}, {{20, 20}, false, false}}}},
    {"a click where the game has not yet seen the pointer waits three frames, then is held one",
     {{{Mouse(SDL_MOUSEMOTION, 10, 10), Mouse(SDL_MOUSEBUTTONDOWN, 50, 40), Mouse(SDL_MOUSEBUTTONUP, 50, 40)},
       {{100, 80}, false, false}},
      {{}, {{100, 80}, false, false}},
      {{}, {{100, 80}, false, false}},
      {{}, {{100, 80}, true, false}},
      {{}, {{100, 80}, false, false}}}},
    {"a waiting press lands where the button went down, and a drag begun meanwhile follows after it",
     {{{Mouse(SDL_MOUSEMOTION, 10, 10), Mouse(SDL_MOUSEBUTTONDOWN, 50, 40), Mouse(SDL_MOUSEMOTION, 60, 40)},
       {{100, 80}, false, false}},
      {{Mouse(SDL_MOUSEMOTION, 70, 40)}, {{100, 80}, false, false}},
      {{}, {{100, 80}, false, false}},
      {{}, {{100, 80}, true, false}},
      {{}, {{140, 80}, true, false}},
      {{Mouse(SDL_MOUSEMOTION, 80, 40)}, {{160, 80}, true, false}}}},
    {"a press after a move in its own frame is held from its frame",
     {{{Mouse(SDL_MOUSEMOTION, 30, 30)}, {{60, 60}, false, false}},
      {{Mouse(SDL_MOUSEBUTTONDOWN, 30, 30)}, {{60, 60}, true, false}},
      {{Mouse(SDL_MOUSEMOTION, 40, 30)}, {{80, 60}, true, false}}}},
    {"the first finger is the pointer, in drawn pixels",
     {{{Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)}, {{640, 180}, true, true}},
      {{Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)}, {{320, 360}, true, true}},
      {{Finger(SDL_FINGERUP, 7, 0.25f, 0.5f)}, {{320, 360}, false, true}}}},
    {"later fingers and the mouse events made from touches are ignored",
     {{{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_TOUCH_MOUSEID)},
       {{640, 360}, true, true}},
      {{Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f),
        Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID)},
       {{640, 360}, true, true}},
      {{Finger(SDL_FINGERUP, 2, 0.2f, 0.2f), Mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID)},
       {{640, 360}, true, true}},
      {{Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}, {{640, 360}, false, true}},
      {{Finger(SDL_FINGERDOWN, 2, 0.75f, 0.75f)}, {{960, 540}, true, true}}}},
    {"a tap inside one frame is held for that frame",
     {{{Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)}, {{640, 360}, true, true}},
      {{}, {{640, 360}, false, true}}}},
    {"touches made from the mouse are ignored",
     {{{Mouse(SDL_MOUSEMOTION, 10, 10)}, {{20, 20}, false, false}},
      {{Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
       {{20, 20}, true, false}},
      {{Mouse(SDL_MOUSEBUTTONUP, 10, 10), Finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
       {{20, 20}, false, false}}}},
    {"a real mouse takes over again after a touch",
     {{{Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)}, {{640, 360}, true, true}},
      {{Mouse(SDL_MOUSEMOTION, 5, 5)}, {{10, 10}, false, false}}}},
};
}  // namespace

TEST(PointerEvents, FollowsTheMouseOrTheFirstFinger) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case, so no held button, finger or waiting click leaks into the
        // next one.
        PointerEvents pointer;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            // Comes before the frame's events, and also when there are none: it is the only call
            // that can end a one-frame click or count down a waiting press in an empty frame.
            pointer.BeginFrame();
            for (const SDL_Event& e : c.frames[f].events) pointer.Handle(e, window, output);
            const InputState& got = pointer.state();
            const InputState& want = c.frames[f].expected;
            // EXPECT rather than ASSERT, so a wrong frame does not hide the later ones; the two
            // traces name the case and the frame.
            EXPECT_EQ(got.screen, want.screen);
            EXPECT_EQ(got.held, want.held);
            EXPECT_EQ(got.touch, want.touch);
        }
    }
}

namespace {
// Only the key code is filled in, not the scancode, so the tests cover keys looked up by their
// symbol. The repeat flag is what SDL sets on the presses it sends while a key stays down.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
}  // namespace

TEST(KeyEvents, KeysAreHeldAtLeastOneFrameAndRepeatsAreNoPresses) {
    // The place of a key's bit in the held mask is its value in the Key enum.
    const auto bit = [](Key k) { return 1u << static_cast<unsigned>(k); };
    struct Step {
        std::vector<SDL_Event> events;
        // The whole mask expected after the step's events, so a key wrongly left held fails the
        // step too.
        std::uint32_t held;
    };
    // Space stays held through its repeat, and the keypad's 2 counts as Num2. Escape goes down and
    // up within the third step and still shows there, while Space, pressed in an earlier frame,
    // goes at once on its release. By the last step Escape has run out, and F11 sets no bit,
    // leaving 0.
    const Step steps[] = {
        {{KeyEvent(SDL_KEYDOWN, SDLK_SPACE)}, bit(Key::Space)},
        {{KeyEvent(SDL_KEYDOWN, SDLK_SPACE, true), KeyEvent(SDL_KEYDOWN, SDLK_KP_2)}, bit(Key::Space) | bit(Key::Num2)},
        {{KeyEvent(SDL_KEYUP, SDLK_SPACE), KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), KeyEvent(SDL_KEYUP, SDLK_ESCAPE)},
         bit(Key::Num2) | bit(Key::Escape)},
        {{KeyEvent(SDL_KEYUP, SDLK_KP_2), KeyEvent(SDL_KEYDOWN, SDLK_F11)}, 0},
    };
    // Shared by all the steps, as held keys must carry over from one to the next.
    KeyEvents keys;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        keys.BeginFrame();
        for (const SDL_Event& e : steps[i].events) keys.Handle(e);
        EXPECT_EQ(keys.keys(), steps[i].held);
    }
    EXPECT_FALSE(keys.Handle(KeyEvent(SDL_KEYDOWN, SDLK_F11))) << "full screen stays with the window";
}
