/*
 * Runs a painter on an off-screen cairo image and turns the result into an SDL surface.
 */
#include "platform/sdl/WindowIcon.h"

#include <cairo.h>

#include "platform/draw/Surfaces.h"

Owned<SDL_Surface, SDL_FreeSurface> PaintWindowIcon(const Painter& painter, int side) {
    Owned<cairo_surface_t, cairo_surface_destroy> square(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    Owned<cairo_t, cairo_destroy> cr(cairo_create(square.get()));
    painter(cr.get(), side, side);
    // The context is let go first, so that its drawing is finished before the pixels are read.
    cr.reset();
    return Owned<SDL_Surface, SDL_FreeSurface>(MakeSurface(square.get()));
}
