// The window wears the game's own title, in the run's language, and the menu's icon.
#include "app/MakeBackend.h"

#include <stdexcept>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/Content.h"
#include "scenes/art/AppIcon.h"

namespace {
SdlOptions WindowOptions(const Options& o) {
    SdlOptions window;
    window.fullscreen = o.fullscreen;
    window.width = o.windowWidth;
    window.height = o.windowHeight;
    try {
        const LocalText& title = LoadContent().Text("menuTitle");
        window.title = o.english ? title.en : title.zh;
    } catch (const ContentError&) {
        // The scenes report the damage, and the game stops there.
    }
    window.icon = [](cairo_t* cr, int side, int) { PaintAppIcon(cr, side); };
    return window;
}
}  // namespace

std::unique_ptr<Backend> MakeBackend(const Options& options, std::string& error) {
    Vec2 size{static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
    if (options.headless) return std::make_unique<HeadlessBackend>(size);
    try {
        return MakeSdlBackend(WindowOptions(options));
    } catch (const std::runtime_error& e) {
        error = e.what();
        return nullptr;
    }
}
