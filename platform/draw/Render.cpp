// Off-screen drawing needs no display: SDL's software renderer draws into a plain surface.
#include "platform/draw/Render.h"

#include <SDL.h>
#include <cairo.h>

#include <cstdint>

#include "platform/Log.h"
#include "platform/draw/ListRenderer.h"
#include "platform/draw/Owned.h"

bool RenderToPng(const DrawList& list, const std::string& path, int width, int height) {
    // Declared before the renderer and the Cairo surface, which both work on its pixels, so it is
    // freed after them.
    Owned<SDL_Surface, SDL_FreeSurface> target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // A missing target gives a null renderer too, so the one check below covers both failures.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
    if (!renderer) {
        Log::Warning("screenshot " + path + " not drawn: " + SDL_GetError());
        return false;
    }
    {
        ListRenderer drawing(renderer.get(), {}, true, target.get());
        drawing.Draw(list, {static_cast<float>(width), static_cast<float>(height)});
        // SDL queues its draw calls; unflushed, the loop below could run before the last of them
        // reach the pixels.
        SDL_RenderFlush(renderer.get());
    }
    // The picture is opaque; Cairo reads the same native-endian ARGB words.
    auto* pixels = static_cast<unsigned char*>(target->pixels);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed width * 4, so the row is found before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * target->pitch);
        // 0x00336699 becomes 0xff336699; at full alpha, Cairo's premultiplied colours equal
        // straight ones.
        for (int x = 0; x < width; ++x) row[x] |= 0xff000000u;
    }
    Owned<cairo_surface_t, cairo_surface_destroy> png(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, target->pitch));
    // A surface Cairo could not make is never null but carries its error, which comes out here.
    cairo_status_t status = cairo_surface_write_to_png(png.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Warning("screenshot " + path + " not written: " + cairo_status_to_string(status));
        return false;
    }
    return true;
}
