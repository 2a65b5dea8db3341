/*
 * Turns frames into script lines, writing only what changed since the frame before. Still frames
 * are counted into a run and frames that only move the pointer gather in a trail; at most one of
 * the two is open at a time. Any other change closes both and writes its own lines before the
 * frame that carries it. Take hands over the text and keeps the last input, so the next batch
 * continues from there.
 */
#include "app/RecordingEncoder.h"

#include <charconv>
#include <utility>

namespace {
// Points on one `trail` line, so lines stay readable.
constexpr int trailLength = 8;

// The shortest text that reads back as the same float.
std::string Exact(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string Pixels(Vec2 at) { return Exact(at.x) + " " + Exact(at.y); }
}  // namespace

void RecordingEncoder::CloseRun() {
    if (m_run == 0) return;
    m_text += m_run == 1 ? "frame" : "frames " + std::to_string(m_run);
    // The length is written only on the run that introduced it; later runs and trails keep it.
    if (m_runSeconds) m_text.append(" ").append(Exact(*m_runSeconds));
    m_text += "\n";
    m_run = 0;
    m_runSeconds.reset();
}

void RecordingEncoder::CloseTrail() {
    if (m_trailPoints == 0) return;
    m_text += "trail" + m_trail + "\n";
    m_trail.clear();
    m_trailPoints = 0;
}

void RecordingEncoder::Add(const FrameInput& frame) {
    m_secondsSinceTake += frame.seconds;
    const InputState& now = frame.pointer;
    const InputState before = m_last.value_or(InputState{});
    // The first frame counts as moved, so the recording gives a starting position even at the
    // default point.
    const bool moved = !m_last || now.screen != before.screen;
    const bool resized = frame.screenSize != m_screen;
    // True for any different length, a shorter one included.
    const bool longer = m_seconds != frame.seconds;
    const bool others =
        resized || now.held != before.held || now.touch != before.touch || now.keys != before.keys || longer;
    m_last = now;
    if (!moved && !others) {
        CloseTrail();
        // Two moves to 1 2 and 3 4, then two still frames, give "trail 1 2 3 4" and "frames 2".
        ++m_run;
        return;
    }
    CloseRun();
    if (!others) {
        if (m_trailPoints == trailLength) CloseTrail();
        m_trail.append(" ").append(Pixels(now.screen));
        ++m_trailPoints;
        return;
    }
    CloseTrail();
    if (resized)
        m_text += "resize " + std::to_string(static_cast<int>(frame.screenSize.x)) + " " +
                  std::to_string(static_cast<int>(frame.screenSize.y)) + "\n";
    m_screen = frame.screenSize;
    if (now.touch != before.touch) m_text += now.touch ? "finger\n" : "mouse\n";
    if (now.held != before.held) m_text += now.held ? "down\n" : "up\n";
    if (now.keys != before.keys) {
        // With no key held the line is "keys" alone, which records that all were released.
        m_text += "keys";
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            if (now.Holds(static_cast<Key>(k))) m_text.append(" ").append(KeyName(static_cast<Key>(k)));
        m_text += "\n";
    }
    if (longer) {
        // A new length is given on the frame line, so the move goes before it.
        if (moved) m_text += "at " + Pixels(now.screen) + "\n";
        // Trail points stand for one frame each and carry no length, so this frame opens a run
        // instead, and still frames after it join that run.
        m_seconds = frame.seconds;
        m_runSeconds = frame.seconds;
        m_run = 1;
    } else if (moved) {
        m_trail.append(" ").append(Pixels(now.screen));
        m_trailPoints = 1;
    } else {
        m_run = 1;
    }
}

std::string RecordingEncoder::Take() {
    CloseRun();
    CloseTrail();
    m_secondsSinceTake = 0;
    return std::exchange(m_text, {});
}
