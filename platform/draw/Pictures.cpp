// The picture registry, and the Sprite queries that read it. Pictures are painted on demand
// (by the texture cache, at the pixel scale they are shown at), so registering is cheap.
#include "platform/draw/Pictures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "platform/Log.h"

namespace {
struct Entry {
    std::string name;
    int width, height;
    Vec2 worldSize;
    Painter painter;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

const Entry* Find(int id) {
    auto& all = Registry();
    return id >= 0 && id < static_cast<int>(all.size()) ? &all[id] : nullptr;
}

const Entry& At(int id) {
    if (const Entry* e = Find(id)) return *e;
    assert(!"unknown picture id");
    Log::Warning("unknown picture " + std::to_string(id));
    static const Entry none{"", 1, 1, {}, {}};
    return none;
}
}  // namespace

Sprite Pictures::Register(const std::string& name, int width, int height, Vec2 worldSize, Painter painter) {
    auto& all = Registry();
    Entry entry{name, std::max(width, 1), std::max(height, 1), worldSize, std::move(painter)};
    auto same = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.name == name; });
    if (same != all.end()) {
        *same = std::move(entry);
        return Sprite{static_cast<int>(same - all.begin())};
    }
    all.push_back(std::move(entry));
    return Sprite{static_cast<int>(all.size()) - 1};
}

int Pictures::count() { return static_cast<int>(Registry().size()); }
const std::string& Pictures::Name(int id) { return At(id).name; }
Vec2 Pictures::WorldSize(int id) { return At(id).worldSize; }
int Pictures::Width(int id) { return At(id).width; }
int Pictures::Height(int id) { return At(id).height; }

cairo_surface_t* Pictures::Paint(int id, float scale) {
    const Entry& e = At(id);
    scale = std::min(scale, static_cast<float>(maxPaintedPixels) / std::max(e.width, e.height));
    int w = std::max(1, static_cast<int>(std::ceil(e.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(e.height * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // The painter draws in its registered pixels; the scale makes it sharp at any screen size.
    cairo_scale(cr, static_cast<double>(w) / e.width, static_cast<double>(h) / e.height);
    if (e.painter) e.painter(cr, e.width, e.height);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        Log::Warning("picture '" + e.name + "': " + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

Sprite Sprite::Named(std::string_view name) {
    auto& all = Registry();
    auto it = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.name == name; });
    return it == all.end() ? Sprite{} : Sprite{static_cast<int>(it - all.begin())};
}

std::string Sprite::name() const {
    const Entry* e = Find(id);
    return e ? e->name : std::string();
}

Vec2 Sprite::size() const {
    const Entry* e = Find(id);
    return e ? e->worldSize : Vec2{};
}
