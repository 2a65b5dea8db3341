// Bridges world-unit painters to the picture registry's pixel painters.
#include "scenes/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Pictures.h"

namespace {
void Add(const std::string& name, Vec2 size, WorldPainter painter, float density, bool plain) {
    // Sizes round to the nearest pixel but never below 1, so a thin picture still gets a canvas:
    // 0.16 units at density 128 is 20.48, so 20 pixels.
    int w = std::max(1, int(std::lround(size.x * density)));
    int h = std::max(1, int(std::lround(size.y * density)));
    Pictures::Register(
        name, w, h, size,
        [size, painter = std::move(painter)](cairo_t* cr, int pw, int ph) {
            cairo_save(cr);
            // The scale comes from the canvas actually handed over, not from w and h, so a repaint
            // at another resolution still spans `size` units. The axes scale separately, which
            // absorbs the rounding above.
            cairo_scale(cr, pw / size.x, ph / size.y);
            painter(cr, size);
            cairo_restore(cr);
        },
        plain);
}
}  // namespace

void AddPicture(const std::string& name, Vec2 size, WorldPainter painter, float density) {
    Add(name, size, std::move(painter), density, false);
}

void AddPlainPicture(const std::string& name, Vec2 size, Colour colour) {
    Add(
        name, size,
        [colour](cairo_t* cr, Vec2) {
            cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
            cairo_paint(cr);
        },
        1, true);
}
