// Plays a parsed script as the engine's input source: each call gives one frame's input.
// World positions are turned into screen pixels every frame through the main camera, so they
// stay right while the camera or the window changes; a recording's pixels are given as they are.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/Input.h"

class ScriptPlayer {
public:
    /// What `dump FILE` and `screenshot FILE` do; false when the file could not be written.
    using Writer = std::function<bool(const std::string& path)>;
    /// What `resize W H` does to the screen the pointer is measured on.
    using Resizer = std::function<void(Vec2 pixels)>;
    ScriptPlayer(std::vector<ScriptCommand> commands, Writer dump, Writer screenshot, Resizer resize = nullptr);

    /// This frame's input; false once the script has ended (by its end, `quit` or an error).
    bool Next(InputState& input);
    bool finished() const { return m_index >= m_commands.size(); }
    /// The length of the frame just given, once a `frame DT` or `frames N DT` has set one.
    std::optional<float> frameSeconds() const { return m_frameSeconds; }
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
        bool pixels = false;          // from and to are screen pixels
    };
    // Expands the current command; false (with m_error) when it cannot run.
    bool Begin(const ScriptCommand& command);
    void Hover(Vec2 at, bool held);
    /// A stretch of `frames` (at least, and `seconds`) with the input as it stands.
    void Stay(int frames, double seconds);
    void Fail(const ScriptCommand& command, const std::string& why);

    std::vector<ScriptCommand> m_commands;
    Writer m_dump, m_screenshot;
    Resizer m_resize;
    std::size_t m_index = 0;
    bool m_begun = false;
    std::vector<Stretch> m_stretches;
    std::size_t m_stretch = 0;
    int m_frames = 0;
    long long m_fixedStepsAtStart = 0;
    double m_elapsed = 0;
    bool m_delivered = false;
    Vec2 m_at{};  // world units, or pixels when m_inPixels
    bool m_inPixels = false;
    bool m_held = false, m_touch = false;
    std::uint32_t m_keys = 0;
    std::optional<float> m_frameSeconds;
    std::string m_error;
    bool m_outputFailed = false;
};
