// The whole program behind main(): the command line, --help and --version, then the game.
#pragma once
#include <span>
#include <string_view>

/// The exit code: 0, 1 when the game cannot run or write what was asked, 2 for bad input.
int RunApp(std::span<const std::string_view> args);

/// The exit codes of RunApp as the manual page explains them.
struct ExitCodeDoc {
    int code;
    std::string_view meaning;
};
inline constexpr ExitCodeDoc exitCodes[] = {
    {0,
     "the run ended: the window was closed or Quit chosen, a headless run came to its end, or SIGTERM or "
     "SIGINT ended it"},
    {1,
     "the game cannot run (no window, damaged content) or cannot write a file it was asked to; with "
     "--autoplay, also a week that stalled"},
    {2, "a bad command line or a bad script; nothing was run"},
};
