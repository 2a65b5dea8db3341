// A command becomes a few stretches of pointer state when it begins (so a click-entity aims
// at where its entity is at that moment); each frame the current stretch is delivered until
// its frames and game time are used up.
#include "app/ScriptPlayer.h"

#include <algorithm>

#include "app/CrashReport.h"
#include "app/EntityPattern.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace {
// Frames a new pointer position is held still before a press, at the least.
constexpr int hoverFrames = 3;
// Sums of frame times are compared with this slack, so 60 frames of 1/60 s make 1 s.
constexpr double slack = 1e-6;
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Writer dump, Writer screenshot, Resizer resize)
    : m_commands(std::move(commands)),
      m_dump(std::move(dump)),
      m_screenshot(std::move(screenshot)),
      m_resize(std::move(resize)) {}

bool ScriptPlayer::Next(InputState& input) {
    // The engine asks for input before it starts the clock of the frame, so the time of the
    // frame that ran on the last input is the delta as it stands now.
    // In the pause game time stands still, and a script's waits go by the time the player waits.
    if (m_delivered) m_elapsed += Time::paused() ? Time::unpausedDeltaTime() : Time::deltaTime();
    m_delivered = false;
    while (m_index < m_commands.size()) {
        const ScriptCommand& command = m_commands[m_index];
        if (!m_begun) {
            m_begun = true;
            m_stretches.clear();
            m_stretch = 0;
            m_frames = 0;
            m_elapsed = 0;
            if (!Begin(command)) return false;
        }
        if (m_stretch == m_stretches.size()) {
            ++m_index;
            m_begun = false;
            continue;
        }
        const Stretch& s = m_stretches[m_stretch];
        // With the clock stopped no fixed step comes, and the frames alone must do.
        long long fixedSteps = Scene::Current().fixedStepCount();
        if (m_frames == 0) m_fixedStepsAtStart = fixedSteps;
        bool fixedStepSeen = !s.untilFixedStep || fixedSteps != m_fixedStepsAtStart || Time::timeScale() == 0;
        m_held = s.held;
        m_touch = s.touch;
        m_keys = s.keys;
        m_inPixels = s.pixels;
        if (m_frames >= s.minFrames && m_elapsed + slack >= s.seconds && fixedStepSeen) {
            m_at = s.to;
            ++m_stretch;
            m_frames = 0;
            m_elapsed = 0;
            continue;
        }
        float t = s.seconds > 0 ? static_cast<float>(std::min(1.0, m_elapsed / s.seconds)) : 1.f;
        m_at = s.from + (s.to - s.from) * t;
        ++m_frames;
        m_delivered = true;

        input.held = m_held;
        input.touch = m_touch;
        input.keys = m_keys;
        if (m_inPixels)
            input.screen = m_at;
        else if (Entity* camera = Scene::Current().mainCamera())
            if (auto* view = camera->Get<Camera>())
                input.screen = view->WorldToScreen(m_at, Engine::Get().backend().screenSize());
        return true;
    }
    return false;
}

void ScriptPlayer::Hover(Vec2 at, bool held) { m_stretches.push_back({at, at, held, false, hoverFrames, 0, true}); }

void ScriptPlayer::Stay(int frames, double seconds) {
    m_stretches.push_back({m_at, m_at, m_held, m_touch, frames, seconds, false, m_keys, m_inPixels});
}

bool ScriptPlayer::Begin(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    auto point = [&](int i) { return Vec2(static_cast<float>(c.numbers[i]), static_cast<float>(c.numbers[i + 1])); };
    auto one = [&](Vec2 at, bool held, bool touch, bool pixels = false) {
        m_stretches.push_back({at, at, held, touch, 1, 0, false, 0, pixels});
    };
    auto length = [&](std::size_t i) {
        if (c.numbers.size() > i) m_frameSeconds = static_cast<float>(c.numbers[i]);
    };
    auto click = [&](Vec2 at) {
        Hover(at, false);
        one(at, true, false);
        one(at, false, false);
    };
    switch (c.kind) {
        case Kind::Wait: Stay(0, c.numbers[0]); break;
        case Kind::Frames:
            length(1);
            Stay(static_cast<int>(c.numbers[0]), 0);
            break;
        case Kind::Frame:
            length(0);
            Stay(1, 0);
            break;
        case Kind::Move: one(point(0), m_held, false); break;
        case Kind::Press: one(m_at, true, false, m_inPixels); break;
        case Kind::Release: one(m_at, false, false, m_inPixels); break;
        case Kind::Click: click(point(0)); break;
        case Kind::Drag:
            Hover(point(0), false);
            one(point(0), true, false);
            m_stretches.push_back({point(0), point(2), true, false, 0, c.numbers[4], false});
            Hover(point(2), true);
            one(point(2), false, false);
            break;
        case Kind::Touch: one(point(0), true, true); break;
        case Kind::Lift: one(m_at, false, true, m_inPixels); break;
        case Kind::At:
            m_at = point(0);
            m_inPixels = true;
            break;
        case Kind::Trail:
            for (std::size_t i = 0; i < c.numbers.size(); i += 2)
                m_stretches.push_back({point(static_cast<int>(i)), point(static_cast<int>(i)), m_held, m_touch, 1, 0,
                                       false, m_keys, true});
            break;
        case Kind::Down: m_held = true; break;
        case Kind::Up: m_held = false; break;
        case Kind::Mouse: m_touch = false; break;
        case Kind::Finger: m_touch = true; break;
        case Kind::Keys: m_keys = static_cast<std::uint32_t>(c.numbers[0]); break;
        case Kind::Crash:
            if (!CrashReport::Force(c.text)) Fail(c, "crash takes signal, exception or check");
            return c.text == "check";  // where checks are off, the run goes on
        case Kind::Resize:
            if (m_resize) m_resize(point(0));
            break;
        case Kind::Key: {
            // Held for one frame, then one frame without it, so that the same key twice is two presses.
            InputState pressed;
            pressed.SetKey(*KeyFromName(c.text), true);
            m_stretches.push_back({m_at, m_at, m_held, m_touch, 1, 0, false, pressed.keys, m_inPixels});
            one(m_at, m_held, m_touch, m_inPixels);
            break;
        }
        case Kind::ClickEntity: {
            Entity* target = FindActiveByPattern(Scene::Current(), c.text);
            if (!target) {
                Fail(c, "no active entity matches '" + c.text + "'");
                return false;
            }
            click(target->position().xy());
            break;
        }
        case Kind::Dump: m_outputFailed |= !m_dump(c.text); break;
        case Kind::Screenshot: m_outputFailed |= !m_screenshot(c.text); break;
        case Kind::Quit:
            SceneManager::Quit();
            m_index = m_commands.size();
            return false;
    }
    return true;
}

void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
    m_error = std::to_string(command.line) + ": " + why;
    m_index = m_commands.size();
}
