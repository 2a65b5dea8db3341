// The window's icon as SDL gets it: the painter's square at the asked size, with straight
// alpha (a window manager shows premultiplied edges as a dark fringe).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/WindowIcon.h"

namespace {
std::uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) + y * s->pitch)[x];
}
}  // namespace

TEST(WindowIcon, IsThePaintersSquareWithStraightAlpha) {
    // Opaque blue on the left half, half-transparent red on the right, nothing on the bottom half.
    auto painter = [](cairo_t* cr, int w, int h) {
        cairo_rectangle(cr, 0, 0, w / 2.0, h / 2.0);
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, w / 2.0, 0, w / 2.0, h / 2.0);
        cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
        cairo_fill(cr);
    };
    auto icon = PaintWindowIcon(painter, 48);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->w, 48);
    EXPECT_EQ(icon->h, 48);
    EXPECT_EQ(icon->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(Pixel(icon.get(), 5, 5), 0xff0000ffu);
    std::uint32_t red = Pixel(icon.get(), 40, 5);
    EXPECT_NEAR(red >> 24, 128, 1);
    EXPECT_EQ(red & 0xffffff, 0xff0000u) << std::hex << red;
    EXPECT_EQ(Pixel(icon.get(), 24, 40), 0u);
}
