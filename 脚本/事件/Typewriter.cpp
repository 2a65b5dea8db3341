/*
 * Turns the time since Begin into a count of characters, which Write puts on screen at each call
 * until it returns true.
 */
#include "脚本/事件/Typewriter.h"

#include <algorithm>
#include <cmath>

#include "platform/Components.h"
#include "platform/Entity.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "脚本/事件/TypedText.h"

namespace {
// Sums of frame times are compared with this slack, so three frames of 1/60 s make 0.05 s.
constexpr double kSlack = 1e-6;
}  // namespace

void Typewriter::Begin(const std::string& text, float step) {
    m_text = text;
    m_length = CharCount(text);
    m_step = step;
    m_start = Time::time();
    m_skipped = false;
}

double Typewriter::Elapsed() const { return Time::time() - m_start + kSlack; }

bool Typewriter::Ended() const {
    // Ten characters at 0.07 s are all shown at 0.70 s and end at 0.77 s.
    return m_skipped || m_step <= 0 || Elapsed() >= (m_length + 1) * static_cast<double>(m_step);
}

bool Typewriter::Write(Entity& target, std::string& shown) {
    // ClaimPress is asked last, so a press is not claimed once the text has ended.
    if (!Ended() && (Input::GetKeyDown(Key::Space) || (Input::GetButtonDown() && Input::ClaimPress())))
        m_skipped = true;
    const bool ended = Ended();
    // After 0.25 s at a step of 0.07 s, 3 characters show. A step of 0 counts as ended, so it
    // never divides.
    const int count = ended ? m_length : std::min(m_length, static_cast<int>(std::floor(Elapsed() / m_step)));
    shown = FirstChars(m_text, count);
    Text& text = *target.Get<Text>();
    text.whole = m_text;
    text.text = shown;
    return ended;
}
