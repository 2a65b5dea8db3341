// The real back end: a window with mouse, touch and sound through SDL2.
#pragma once
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/draw/Pictures.h"

struct SdlOptions {
    bool fullscreen = false;
    int width = 1280, height = 720;  ///< window size in screen points
    std::string title = "moodweek";
    Painter icon;  ///< the window's icon, painted once the first frame is shown; none: the desktop's
};

/// Opens the window; throws std::runtime_error (suggesting --headless) when there is no display.
/// Without a sound device the game runs silent after one warning.
std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options);
