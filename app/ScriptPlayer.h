// Plays a parsed script as the engine's input source: each call gives one frame's input.
// Positions are kept in world coordinates and turned into screen pixels every frame through
// the main camera, so they stay right while the camera or the window changes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/Input.h"

class ScriptPlayer {
public:
    /// What `dump FILE` and `screenshot FILE` do; false when the file could not be written.
    using Writer = std::function<bool(const std::string& path)>;
    ScriptPlayer(std::vector<ScriptCommand> commands, Writer dump, Writer screenshot);

    /// This frame's input; false once the script has ended (by its end, `quit` or an error).
    bool Next(InputState& input);
    bool finished() const { return m_index >= m_commands.size(); }
    /// A command that could not be carried out, as "LINE: why".
    const std::string& error() const { return m_error; }
    /// A `dump` or `screenshot` that could not write its file.
    bool outputFailed() const { return m_outputFailed; }

private:
    // One stretch of a command: where the pointer is (gliding from `from` to `to` over
    // `seconds`), whether it is held, and how long the stretch lasts.
    struct Stretch {
        Vec2 from, to;
        bool held = false;
        bool touch = false;
        int minFrames = 0;
        double seconds = 0;
        bool untilFixedStep = false;  // also until a fixed step has seen the position
        std::uint32_t keys = 0;       // held keys, one bit per Key
    };
    // Expands the current command; false (with m_error) when it cannot run.
    bool Begin(const ScriptCommand& command);
    void Hover(Vec2 at, bool held);
    void Fail(const ScriptCommand& command, const std::string& why);

    std::vector<ScriptCommand> m_commands;
    Writer m_dump, m_screenshot;
    std::size_t m_index = 0;
    bool m_begun = false;
    std::vector<Stretch> m_stretches;
    std::size_t m_stretch = 0;
    int m_frames = 0;
    long long m_fixedStepsAtStart = 0;
    double m_elapsed = 0;
    bool m_delivered = false;
    Vec2 m_world{};
    bool m_held = false, m_touch = false;
    std::uint32_t m_keys = 0;
    std::string m_error;
    bool m_outputFailed = false;
};
