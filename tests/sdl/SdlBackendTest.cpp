// The window back end on SDL's off-screen video driver: it opens with its title, reports its
// size, draws, takes screenshots, paints its icon only once a frame is shown, and closes; with
// no display it fails with one line that names --headless.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/sdl/SdlBackend.h"

namespace {
// The one window open: SDL hands out window ids from 1 again each time video starts.
SDL_Window* OnlyWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

SdlOptions Window800x450(bool fullscreen = false) {
    SdlOptions options;
    options.fullscreen = fullscreen;
    options.width = 800, options.height = 450;
    return options;
}
}  // namespace

TEST(SdlBackend, OpensDrawsAndClosesWithoutAScreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = MakeSdlBackend(Window800x450());
    EXPECT_EQ(backend->screenSize(), Vec2(800, 450));
    EXPECT_NE(backend->audio(), nullptr);

    InputState input;
    EXPECT_TRUE(backend->Poll(input));
    float seconds = backend->FrameSeconds();
    EXPECT_GE(seconds, 0.f);
    EXPECT_LE(seconds, 0.1f);

    DrawList list;
    list.background = Colour::Hex(0x336699);
    backend->Present(list);
    auto path = std::filesystem::temp_directory_path() / ("moodweek-window-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(backend->Screenshot(list, path.string()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    std::filesystem::remove(path);
    EXPECT_EQ(cairo_image_surface_get_width(png), 800);
    EXPECT_EQ(cairo_image_surface_get_height(png), 450);
    cairo_surface_destroy(png);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend->Poll(input));
}

TEST(SdlBackend, WearsItsTitleAndPaintsItsIconAfterTheFirstFrameShown) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    int painted = 0;
    SdlOptions options = Window800x450();
    options.title = "情绪周";
    options.icon = [&painted](cairo_t*, int w, int h) {
        EXPECT_EQ(w, h);
        ++painted;
    };
    auto backend = MakeSdlBackend(options);
    ASSERT_NE(OnlyWindow(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(OnlyWindow()), "情绪周");
    InputState input;
    backend->Poll(input);
    EXPECT_EQ(painted, 0) << "the icon was painted before any frame was shown";
    DrawList list;
    list.background = Colour::Hex(0x336699);
    backend->Present(list);
    EXPECT_EQ(painted, 1);
    list.background = Colour::Hex(0x996633);
    backend->Poll(input);
    backend->Present(list);
    EXPECT_EQ(painted, 1) << "the icon is painted once";
}

TEST(SdlBackend, F11GoesFullScreenAndBackToTheWindowsSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto backend = MakeSdlBackend(Window800x450());
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    ASSERT_NE(desktop.w, 800);
    InputState input;
    auto pressF11 = [&](int times = 1) {
        for (int i = 0; i < times; ++i) {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&key);
        }
        backend->Poll(input);
    };
    pressF11();
    EXPECT_EQ(backend->screenSize(), Vec2(desktop.w, desktop.h));
    pressF11();
    EXPECT_EQ(backend->screenSize(), Vec2(800, 450));
    // A burst queued within one frame makes one switch, or none for an even count.
    pressF11(40);
    EXPECT_EQ(backend->screenSize(), Vec2(800, 450));
    pressF11(41);
    EXPECT_EQ(backend->screenSize(), Vec2(desktop.w, desktop.h));
    pressF11();

    backend.reset();
    backend = MakeSdlBackend(Window800x450(true));  // started full screen: F11 gives the asked size
    EXPECT_EQ(backend->screenSize(), Vec2(desktop.w, desktop.h));
    pressF11();
    EXPECT_EQ(backend->screenSize(), Vec2(800, 450));
}

// Whether a library whose file name contains `part` is mapped into this process.
bool Loaded(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Asked for where OpenGL is itself a software rasterizer (no GPU), software drawing spares its
// compiler and its threads only if SDL does not show the pixels through OpenGL after all.
TEST(SdlBackend, SoftwareAskedForDrawsWithNothingThroughOpenGl) {
    auto openGl = [] { return Loaded("_dri.so") || Loaded("libLLVM"); };
    if (openGl()) GTEST_SKIP() << "an earlier test in this process loaded OpenGL (ctest runs each test alone)";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    auto backend = MakeSdlBackend(Window800x450());
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(OnlyWindow()), &info), 0);
    EXPECT_STREQ(info.name, "software");
    DrawList list;
    list.background = Colour::Hex(0x336699);
    InputState input;
    backend->Poll(input);
    backend->Present(list);
    EXPECT_FALSE(openGl()) << "the window's pixels went through OpenGL";
    unsetenv("SDL_RENDER_DRIVER");
}

TEST(SdlBackend, NoDisplayIsOneClearErrorNamingHeadless) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Unknown drivers fail in SDL; with none named, SDL falls back on an invisible one.
    for (const char* driver : {"no-such-display", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(driver ? driver : "none named");
        if (driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        try {
            MakeSdlBackend({});
            ADD_FAILURE() << "a window opened without a display";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
        }
    }
}
