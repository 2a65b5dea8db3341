// The autoplay chart: survival by day and health after each sleep, painted by the game's own
// picture code onto a sprite of a small scene and written by the headless back end's screenshot.
#pragma once
#include <string>

#include "app/autoplay/Tally.h"

/// False when the PNG could not be written.
bool DrawChart(const std::string& path, const Tally& tally, const std::string& bot, bool english);
