// The picture registry's painters, beside the names and sizes the engine keeps. Pictures are
// painted on demand (by the texture cache, at the pixel scale they are shown at), so
// registering is cheap.
#include "platform/draw/Pictures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/SpriteRegistry.h"

namespace {
std::vector<Painter>& Painters() {
    static std::vector<Painter> painters;
    return painters;
}

const SpriteInfo& At(int id) {
    if (const SpriteInfo* e = SpriteRegistry::Find(id)) return *e;
    assert(!"unknown picture id");
    Log::Warning("unknown picture " + std::to_string(id));
    static const SpriteInfo none;
    return none;
}
}  // namespace

Sprite Pictures::Register(const std::string& name, int width, int height, Vec2 worldSize, Painter painter, bool plain) {
    int id = SpriteRegistry::Put({name, std::max(width, 1), std::max(height, 1), worldSize, plain});
    auto& painters = Painters();
    if (id >= static_cast<int>(painters.size())) painters.resize(id + 1);
    painters[id] = std::move(painter);
    return Sprite{id};
}

int Pictures::count() { return SpriteRegistry::Count(); }
const std::string& Pictures::Name(int id) { return At(id).name; }
Vec2 Pictures::WorldSize(int id) { return At(id).worldSize; }
int Pictures::Width(int id) { return At(id).width; }
int Pictures::Height(int id) { return At(id).height; }
bool Pictures::Plain(int id) { return At(id).plain; }

cairo_surface_t* Pictures::Paint(int id, float scale) {
    const SpriteInfo& e = At(id);
    const Painter* painter = id >= 0 && id < static_cast<int>(Painters().size()) ? &Painters()[id] : nullptr;
    scale = std::min(scale, static_cast<float>(maxPaintedPixels) / std::max(e.width, e.height));
    int w = std::max(1, static_cast<int>(std::ceil(e.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(e.height * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // The painter draws in its registered pixels; the scale makes it sharp at any screen size.
    cairo_scale(cr, static_cast<double>(w) / e.width, static_cast<double>(h) / e.height);
    if (painter && *painter) (*painter)(cr, e.width, e.height);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        Log::Warning("picture '" + e.name + "': " + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}
