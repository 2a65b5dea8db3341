// Picks the back end the options ask for.
#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/Backend.h"

/// nullptr with `error` set when there is none (no display for the window).
std::unique_ptr<Backend> MakeBackend(const Options& options, std::string& error);
