// The window's executor under a cover: a scene's first frame, under its closed fade, is
// presented before what the fade hides is painted; a fade that shows what is under it waits
// for nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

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
