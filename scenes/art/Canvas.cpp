// Bridges world-unit painters to the picture registry's pixel painters.
#include "scenes/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Pictures.h"

void AddPicture(const std::string& name, Vec2 size, WorldPainter painter, float density) {
    int w = std::max(1, int(std::lround(size.x * density)));
    int h = std::max(1, int(std::lround(size.y * density)));
    Pictures::Register(name, w, h, size, [size, painter = std::move(painter)](cairo_t* cr, int pw, int ph) {
        cairo_save(cr);
        cairo_scale(cr, pw / size.x, ph / size.y);
        painter(cr, size);
        cairo_restore(cr);
    });
}
