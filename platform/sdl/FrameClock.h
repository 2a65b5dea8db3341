// The game time a window frame lasts: the real time it took, in whole ticks of the display's
// refresh, the remainder carried over to later frames. Frames shown at the refresh rate then
// last exactly one tick each, without the clock's jitter, so a recording of them says
// "600 frames of 1/60 s" in one line; over many frames game time still keeps up with real time.
#pragma once

class FrameClock {
public:
    /// The length of a frame that took `measured` seconds, with ticks of `tick` seconds and no
    /// frame longer than `longest` (after a stall the game steps on instead of leaping).
    float Next(double measured, double tick, double longest);

private:
    double m_carry = 0;
};
