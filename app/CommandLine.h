// The options of one run, read from the command line. Values are validated here, so the
// rest of the app only sees sound ones; a bad argument yields one line naming it.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ScriptHeader;

struct Options {
    bool english = false;
    bool touch = false;
    std::optional<std::uint64_t> seed;  ///< unset: a fresh seed each run
    bool headless = false;
    std::string script;
    std::optional<double> maxSeconds;                          ///< game time, then quit
    std::string dump;                                          ///< written at exit
    std::string screenshot;                                    ///< written at exit
    std::string settings;                                      ///< empty: the user's config folder
    std::optional<std::map<std::string, int>> storedSettings;  ///< these in memory, and no file
    std::string record;                                        ///< write the run as a script there
    std::string gallery;  ///< a folder: write the gallery's pictures there, then quit
    int scene = 0;
    int speed = 1;  ///< game speed: 1, 2 or 3
    bool fullscreen = false;
    int windowWidth = 1280, windowHeight = 720;
    int autoplay = 0;    ///< weeks to play headless with a bot; 0: none
    std::string bot;     ///< autoplay's bot; empty: greedy
    int jobs = 0;        ///< processes for autoplay; 0: one per core
    std::string report;  ///< autoplay: every week's record as JSON
    std::string chart;   ///< autoplay: a PNG of survival and health by day
    bool help = false;
    bool version = false;
    std::vector<std::string> given;  ///< the options named on the command line

    bool Given(std::string_view name) const;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  ///< empty when the command line is sound
};

/// The language the environment asks for: LC_ALL, then LC_MESSAGES, then LANG; the first one
/// that is set and not empty decides, and only a value starting with "zh" means Chinese.
/// `getenv` is injectable for tests.
bool LocalePrefersEnglish(const std::function<const char*(const char*)>& getenv);

/// Reads the arguments after the program name; `english` is the default language.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args, bool english);

/// A script header's values for what the command line left unset.
void ApplyScriptHeader(const ScriptHeader& header, Options& options);

/// One option as --help and the manual page show it: "--seed", "N", what it does.
struct OptionDoc {
    std::string_view name, valueName, help;
};
std::vector<OptionDoc> OptionDocs();

/// What --help says after the options: how a headless run ends.
inline constexpr std::string_view headlessEnd =
    "With --headless the run ends when its script ends, at --max-seconds, or after one\n"
    "frame when it has neither. A script's header (seed, lang, input, speed, scene,\n"
    "window, settings) is used where these options are not given.";

/// The text of --help.
std::string Usage();
