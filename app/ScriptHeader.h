// The header of a script: what a run starts from besides its input (seed, language, input
// kind, speed, screen, first scene, stored settings). A recording writes one, so that replaying it
// needs no options; an option given on the command line wins over its line.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptHeader {
    std::optional<std::uint64_t> seed;
    std::optional<bool> english;
    std::optional<bool> touch;
    std::optional<int> speed;
    std::optional<int> scene;
    std::optional<int> width, height;                    ///< the screen in pixels
    std::optional<std::map<std::string, int>> settings;  ///< exactly the stored values (none: the file's)

    /// When `word` names a header line: reads its arguments into this header and gives the
    /// reason they are bad, or "" when sound. nullopt when `word` is no header line.
    std::optional<std::string> Read(std::string_view word, const std::vector<std::string_view>& args);
    /// Header lines that read back into this header.
    std::string Text() const;
};
