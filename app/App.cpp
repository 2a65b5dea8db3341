/*
 * Decides what one run does. A command-line error is checked first, so nothing runs on bad input;
 * --help then goes before --version, and both end the program before a bot run or the game is
 * started.
 */
#include "app/App.h"

#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/autoplay/Autoplay.h"
#include "app/Game.h"

int RunApp(std::span<const std::string_view> args) {
    ParsedCommandLine parsed =
        ParseCommandLine(args, LocalePrefersEnglish([](const char* n) { return std::getenv(n); }));
    if (!parsed.error.empty()) {
        std::cerr << "moodweek: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "moodweek " << MOODWEEK_VERSION << "\n";
        return 0;
    }
    if (parsed.options.autoplay) return RunAutoplay(parsed.options);
    return Game(parsed.options).Run();
}
