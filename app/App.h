// The whole program behind main(): the command line, --help and --version, then the game.
#pragma once
#include <span>
#include <string_view>

/// The exit code: 0, 1 when the game cannot run or write what was asked, 2 for bad input.
int RunApp(std::span<const std::string_view> args);
