// One run of the game as the options ask: back end, engine, scenes, an optional script,
// the stopping rules, and the dump and screenshot at exit.
#pragma once
#include "app/CommandLine.h"

class Game {
public:
    explicit Game(Options options) : m_options(std::move(options)) {}
    /// Runs to the end; the exit code.
    int Run();

private:
    Options m_options;
};
