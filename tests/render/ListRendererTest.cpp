// The window's executor under a cover: a scene's first frame, under its closed fade, is
// presented before what the fade hides is painted; a fade that shows what is under it waits
// for nothing. A texture that keeps only its inked part, and a plain picture painted small and
// stretched, look as the whole would. The software renderer's quick copies give its own pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/draw/ListRenderer.h"
#include "platform/draw/Owned.h"
#include "platform/draw/Pictures.h"

namespace {
Sprite Plain(const char* name, Vec2 worldSize) {
    return Pictures::Register(name, 32, 18, worldSize, [](cairo_t* cr, int, int) {
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
        cairo_paint(cr);
    });
}

DrawItem Item(Sprite sprite, Vec2 size, float alpha) {
    DrawItem d;
    d.sprite = sprite.id;
    d.size = size;
    d.colour = Colour{1, 1, 1, alpha};
    return d;
}

}  // namespace

TEST(ListRendererTest, WhatAClosedFadeHidesIsPaintedAfterTheFirstFrame) {
    Owned<SDL_Surface, SDL_FreeSurface> target(
        SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888));
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    DrawList list;
    list.items.push_back(Item(Plain("test/under", {2, 2}), {2, 2}, 1));
    list.items.push_back(Item(Plain("test/fade", {21.4f, 12}), {21.4f, 12}, 1));
    Vec2 screen{320, 180};
    struct Case {
        float fadeAlpha;
        bool firstFrameWhole;
    };
    for (Case c : {Case{1, false}, Case{0.96f, false}, Case{0.9f, true}}) {
        list.items.back().colour.a = c.fadeAlpha;
        ListRenderer window(renderer.get(), TextureLimits{std::size_t{64} << 20, 0.004});
        EXPECT_EQ(window.Draw(list, screen), c.firstFrameWhole) << c.fadeAlpha;
        EXPECT_TRUE(window.Draw(list, screen)) << c.fadeAlpha;
        // A screenshot paints everything at once.
        EXPECT_TRUE(ListRenderer(renderer.get()).Draw(list, screen)) << c.fadeAlpha;
    }
    // A cover that does not reach every edge hides nothing.
    list.items.back().colour.a = 1;
    list.items.back().size = {20, 12};
    EXPECT_TRUE(ListRenderer(renderer.get(), TextureLimits{std::size_t{64} << 20, 0.004}).Draw(list, screen));
}

namespace {
// A picture inked only in its top-right quarter, with a notch that tells turns and flips apart.
Sprite Corner() {
    return Pictures::Register("test/corner", 32, 18, {4, 2.25f}, [](cairo_t* cr, int, int) {
        cairo_set_source_rgb(cr, 0.9, 0.2, 0.1);
        cairo_rectangle(cr, 18, 2, 12, 6);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.3, 0.9);
        cairo_rectangle(cr, 18, 2, 4, 3);
        cairo_fill(cr);
    });
}

struct Target {
    Owned<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

// Where a colour's pixels lie on average, and how many there are.
struct Ink {
    float x = 0, y = 0;
    int pixels = 0;
};

Ink InkOf(const Target& t, std::uint32_t rgb) {
    Ink ink;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            std::uint32_t p = t.At(x, y);
            int off = 0;
            for (int shift : {16, 8, 0})
                off = std::max(off,
                               std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((rgb >> shift) & 255)));
            if (off > 40) continue;
            ink.x += x, ink.y += y, ++ink.pixels;
        }
    if (ink.pixels) ink.x /= ink.pixels, ink.y /= ink.pixels;
    return ink;
}
}  // namespace

TEST(ListRendererTest, ATextureThatKeepsOnlyItsInkedPartDrawsItWhereTheWholeWould) {
    Sprite corner = Corner();
    struct Case {
        const char* name;
        void (*change)(DrawItem&);
    };
    const Case cases[] = {
        {"texel for pixel", [](DrawItem&) {}},
        {"scaled",
         [](DrawItem& i) {
             i.size = {5.3f, 3};
         }},
        {"turned", [](DrawItem& i) { i.rotation = 30; }},
        {"mirrored and turned", [](DrawItem& i) { i.size.x = -i.size.x, i.rotation = 90; }},
        {"upside down", [](DrawItem& i) { i.size.y = -i.size.y; }},
        {"cut into by a fill across", [](DrawItem& i) { i.fill = 0.7f; }},
        {"cut into by a fill upward", [](DrawItem& i) { i.fill = 0.8f, i.fillMethod = FillMethod::Vertical; }},
        {"filled short of its ink", [](DrawItem& i) { i.fill = 0.4f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        DrawItem item = Item(corner, {4, 2.25f}, 1);
        item.position = {0.7f, -0.3f};
        c.change(item);
        list.items.push_back(item);
        Target whole, inked;
        ListRenderer(whole.renderer.get()).Draw(list, {320, 180});
        ListRenderer(inked.renderer.get(), TextureLimits{.inkedOnly = true}).Draw(list, {320, 180});
        SDL_RenderFlush(whole.renderer.get());
        SDL_RenderFlush(inked.renderer.get());
        // The software renderer's rounding may move a part by a pixel; a part in the wrong place
        // moves by its offset in the picture, or to the other side.
        for (std::uint32_t colour : {0xe6331au, 0x1a4de6u}) {
            Ink want = InkOf(whole, colour), got = InkOf(inked, colour);
            EXPECT_NEAR(got.x, want.x, 1.5f) << std::hex << colour;
            EXPECT_NEAR(got.y, want.y, 1.5f) << std::hex << colour;
            EXPECT_NEAR(got.pixels, want.pixels, want.pixels / 5 + 2) << std::hex << colour;
        }
    }
}

TEST(ListRendererTest, APlainPictureIsPaintedAtItsOwnPixelsHoweverLargeItShows) {
    std::vector<int> paintedWidths;
    Sprite plain = Pictures::Register(
        "test/plain", 8, 6, {21.4f, 12},
        [&](cairo_t* cr, int, int) {
            paintedWidths.push_back(cairo_image_surface_get_width(cairo_get_target(cr)));
            cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
            cairo_paint(cr);
        },
        true);
    Target target;
    DrawList list;
    list.items.push_back(Item(plain, {21.4f, 12}, 1));
    ListRenderer drawing(target.renderer.get());
    drawing.Draw(list, {320, 180});
    SDL_RenderFlush(target.renderer.get());
    EXPECT_EQ(paintedWidths, std::vector<int>{8});
    for (auto [x, y] : {std::pair{0, 0}, {319, 179}, {160, 90}}) EXPECT_EQ(target.At(x, y) & 0xffffff, 0x336699u);
    // A fill cuts its edge, and that edge must be as sharp as any other picture's.
    list.items[0].fill = 0.5f;
    drawing.Draw(list, {320, 180});
    ASSERT_EQ(paintedWidths.size(), 2u);
    EXPECT_GT(paintedWidths[1], 300);
}

namespace {
Sprite Wash(const char* name, double r, double g, double b, double a) {
    return Pictures::Register(name, 16, 9, {4, 2.25f}, [=](cairo_t* cr, int, int) {
        cairo_set_source_rgba(cr, r, g, b, a);
        cairo_paint(cr);
    });
}

// Opaque, from red to blue through every level of both.
Sprite Gradient(const char* name) {
    return Pictures::Register(name, 32, 18, {21.4f, 12}, [](cairo_t* cr, int w, int) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.8, 0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0, 0.3, 1);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4))
            return false;
    return true;
}
}  // namespace

TEST(ListRendererTest, QuickSoftwareCopiesGiveSdlsOwnPixelsFrameAfterFrame) {
    Sprite corner = Corner(), dim = Wash("test/quick/dim", 0, 0, 0, 1),
           wash = Wash("test/quick/wash", 0.8, 0.3, 0.1, 0.5), gradient = Gradient("test/quick/screen");
    DrawList list;
    list.background = Colour{0.3f, 0.5f, 0.2f, 1};
    auto add = [&](Sprite s, Vec2 at, Vec2 size, Colour colour, float degrees = 0) {
        DrawItem d = Item(s, size, colour.a);
        d.position = at;
        d.colour = colour;
        d.rotation = degrees;
        list.items.push_back(d);
        return &list.items.back();
    };
    add(corner, {0.3f, 0.2f}, {5.3f, 3}, {1, 1, 1, 1});
    add(corner, {-8.9f, 4.1f}, {6.1f, 3.3f}, {0.9f, 0.6f, 1, 0.8f});  // out over the edge
    add(corner, {5, -4}, {4.7f, 2.5f}, {1, 1, 1, 1})->flash = 0.6f;
    add(corner, {-4, -2}, {5.1f, 2.9f}, {1, 1, 1, 1})->fill = 0.7f;
    add(corner, {0.2f, 5.5f}, {5.3f, 3}, {1, 1, 1, 1});  // across the bars of a taller window
    add(corner, {-6.3f, -4.2f}, {4, 2.25f}, {1, 1, 1, 1}, 12);
    add(corner, {6.1f, 2.2f}, {-4.4f, 2.6f}, {1, 0.7f, 0.7f, 0.9f}, -30)->fill = 0.8f;
    add(corner, {2.5f, 5.7f}, {4.2f, 2.4f}, {1, 1, 1, 1}, 100)->flash = 0.4f;  // turned across the bars
    add(wash, {3, 3}, {3.3f, 1.7f}, {1, 1, 1, 1});                             // translucent and untinted
    add(wash, {-3, 0.5f}, {3.1f, 2.3f}, {1, 0.5f, 0.5f, 0.6f});
    add(wash, {-1, -3}, {3.1f, 2.3f}, {1, 1, 1, 1}, 45);
    add(wash, {7.3f, -1.1f}, {2.7f, 1.9f}, {1, 1, 1, 1}, 90);
    // Opaque: untinted, tinted, over the edge, across the bars of a taller window.
    add(gradient, {-1.5f, 2.5f}, {3.7f, 2.1f}, {1, 1, 1, 1});
    add(gradient, {1.5f, -2.5f}, {3.7f, 2.1f}, {0.8f, 1, 1, 1});
    add(gradient, {9.6f, -3.1f}, {3.7f, 2.1f}, {1, 1, 1, 1});
    add(gradient, {-3.5f, 5.9f}, {3.7f, 2.1f}, {1, 1, 1, 1});
    add(gradient, {7.5f, 3.5f}, {3.7f, 2.1f}, {1, 1, 1, 1}, 20);
    add(dim, {0, 0}, {22.4f, 13}, {1, 1, 1, 0.3f});          // a dim over the whole view
    add(dim, {-9.7f, 0.2f}, {3.1f, 2.5f}, {1, 1, 1, 0.6f});  // and a part of one over the edge
    add(dim, {1.5f, -2.5f}, {3, 1.5f}, {1, 1, 1, 0.6f});     // an odd number of pixels wide
    // A screen that hides everything under it once it comes.
    DrawItem cover = Item(gradient, {21.6f, 12.1f}, 1);
    // A screenshot's pixels, and a window's (no alpha), at 16:9 and letterboxed.
    struct Canvas {
        Uint32 format;
        Vec2 screen;
    };
    for (auto [format, screen] :
         {Canvas{SDL_PIXELFORMAT_ARGB8888, {320, 180}}, Canvas{SDL_PIXELFORMAT_ARGB8888, {320, 240}},
          Canvas{SDL_PIXELFORMAT_RGB888, {320, 180}}, Canvas{SDL_PIXELFORMAT_RGB888, {320, 240}}})
        for (TextureLimits limits : {TextureLimits{}, TextureLimits{.inkedOnly = true}}) {
            SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << " " << screen.y
                                              << (limits.inkedOnly ? " inked only" : " whole"));
            auto surface = [&] {
                return Owned<SDL_Surface, SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormat(
                    0, static_cast<int>(screen.x), static_cast<int>(screen.y), 32, format));
            };
            auto quick = surface();
            Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(quick.get()));
            ListRenderer drawing(renderer.get(), limits, true, quick.get());
            DrawList shown = list;
            // At rest, then with new tints on what rests, then moved, then under a screen.
            for (int frame = 0; frame < 10; ++frame) {
                if (frame == 3) shown.items[1].colour.a = 0.5f, shown.items[5].colour.a = 0.7f;
                if (frame == 5) shown.items[0].position.x += 0.37f, shown.items[6].position.y -= 0.41f;
                if (frame == 7) shown.items.insert(shown.items.end() - 5, cover);
                drawing.Draw(shown, screen);
                SDL_RenderFlush(renderer.get());
                auto own = surface();
                Owned<SDL_Renderer, SDL_DestroyRenderer> ownRenderer(SDL_CreateSoftwareRenderer(own.get()));
                ListRenderer(ownRenderer.get(), limits, false).Draw(shown, screen);
                SDL_RenderFlush(ownRenderer.get());
                EXPECT_TRUE(SamePixels(quick.get(), own.get())) << "frame " << frame;
            }
        }
}

TEST(ListRendererTest, PaintedAsideWhatIsOutOfViewWaitsAndWhatIsWhollyClearHoldsNoFrameBack) {
    Owned<SDL_Surface, SDL_FreeSurface> target(
        SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888));
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    const TextureLimits aside{std::size_t{64} << 20, 0.004, false, true};
    Vec2 screen{320, 180};
    DrawList clear;
    clear.items.push_back(Item(Plain("test/clear", {2, 2}), {2, 2}, 0));
    EXPECT_TRUE(ListRenderer(renderer.get(), aside).Draw(clear, screen));

    DrawList above = clear;
    above.items[0] = Item(Plain("test/above", {2, 2}), {2, 2}, 1);
    above.items[0].position = {0, 8};  // wholly above the view, sliding in
    EXPECT_FALSE(ListRenderer(renderer.get(), aside).Draw(above, screen));
    above.items[0].position = {0, 6.5f};  // its lower edge shows
    EXPECT_TRUE(ListRenderer(renderer.get(), aside).Draw(above, screen));
}
