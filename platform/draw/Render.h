// Draws a draw list into an off-screen picture of the given size and writes it as a PNG,
// through the same drawing code as the window. Used by the headless back end's screenshots.
#pragma once
#include <string>

#include "platform/DrawList.h"

bool RenderToPng(const DrawList& list, const std::string& path, int width, int height);
