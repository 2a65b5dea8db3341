// The manual page, moodweek(6), written from the tables the game itself reads: the options,
// the script commands and the exit codes, so the page cannot fall behind --help.
#pragma once
#include <string>
#include <string_view>

/// The page in roff (man macros), for `version`.
std::string ManualPage(std::string_view version);
