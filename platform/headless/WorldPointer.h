// A pointer driven in WORLD coordinates on the headless clock: it is an engine's input source,
// turned into screen pixels through the main camera every frame, so a moving camera does not
// move it off its target. Tests and the autoplaying bots press, glide, tap and type with it.
#pragma once
#include <cstdint>

#include "platform/Engine.h"
#include "platform/Math.h"

class WorldPointer {
public:
    /// Becomes `engine`'s input source; the engine must run on the headless back end.
    explicit WorldPointer(Engine& engine);

    /// Runs whole frames of 1/60 s.
    void Frames(int n = 1);
    /// Runs the whole frames that make up `seconds` of game time at the game speed (rounded up).
    void Seconds(float seconds);
    /// Runs frames until a fixed step has run (trigger overlaps reported); gives up after 1 s
    /// of frames, as game time does not advance at time scale 0.
    void UntilFixedStep();

    // --- these set the state and run no frame unless said ---
    void Move(float x, float y) { m_world = {x, y}; }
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
    /// A key held for one frame, then let go for one frame.
    void Key(::Key key);
    Vec2 position() const { return m_world; }
    /// The pointer lands on whole pixels, as a mouse's does (off: wherever the world point is).
    void SetWholePixels(bool whole) { m_wholePixels = whole; }

private:
    bool Fill(InputState& input) const;
    Engine& m_engine;
    Vec2 m_world{};
    bool m_held = false;
    bool m_touch = false;
    std::uint32_t m_keys = 0;
    bool m_wholePixels = false;
};
