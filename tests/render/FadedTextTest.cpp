// A text faded by its group fades once, outline and all, through the scene's draw list and
// the off-screen drawing (a fault here shows as an outline that fades twice as fast).
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Components.h"
#include "tests/support/TestGame.h"

namespace {
// The darkest grey of a screenshot of a white text with a black outline on white.
int DarkestAt(float groupAlpha) {
    TestGame game;
    game.Load([&](Scene& s) {
        s.Create("Main Camera").Add<Camera>().background = Colour::White();
        Entity& panel = s.Create("Panel");
        panel.Add<Group>().alpha = groupAlpha;
        Text& t = s.Create("Label", &panel).Add<Text>();
        t.text = "Outline 描边";
        t.fontSize = 1.5f;
        t.colour = Colour::White();
        t.outline = Colour::Black();
    });
    game.Frames(1);
    auto path = std::filesystem::temp_directory_path() / ("moodweek-faded-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(game.engine().Screenshot(path.string()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    std::filesystem::remove(path);
    int darkest = 255;
    const unsigned char* data = cairo_image_surface_get_data(png);
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(png))[x];
            darkest = std::min(darkest, static_cast<int>(p & 255));
        }
    cairo_surface_destroy(png);
    return darkest;
}
}  // namespace

TEST(FadedText, AGroupAtHalfAlphaShowsTheOutlineAtHalf) {
    EXPECT_LT(DarkestAt(1), 16);
    EXPECT_NEAR(DarkestAt(0.5f), 128, 16);
}
