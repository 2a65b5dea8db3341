// Turns the frames of a run into script lines that play them again exactly: the pointer in
// screen pixels, its button and its kind, the keys held, the screen's size and every frame's
// length. Only
// what changes is written, so a still stretch is one `frames N` line and a moving pointer
// costs a point a frame on a `trail` line.
#pragma once
#include <optional>
#include <string>

#include "platform/Engine.h"

class RecordingEncoder {
public:
    /// `screen`: the size the header names, in pixels.
    explicit RecordingEncoder(Vec2 screen) : m_screen(screen) {}
    void Add(const FrameInput& frame);
    /// The lines written since the last call, with the frames still being counted closed.
    std::string Take();
    /// The frames' seconds added since the last Take.
    double secondsSinceTake() const { return m_secondsSinceTake; }

private:
    void CloseRun();
    void CloseTrail();

    std::string m_text;
    std::optional<InputState> m_last;  // none before the first frame: its position is new
    Vec2 m_screen;
    std::optional<float> m_seconds;     // the length the script stands at
    int m_run = 0;                      // still frames not yet written
    std::optional<float> m_runSeconds;  // a new length the run starts with
    std::string m_trail;
    int m_trailPoints = 0;
    double m_secondsSinceTake = 0;
};
