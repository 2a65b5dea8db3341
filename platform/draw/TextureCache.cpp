#include "platform/draw/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/draw/Surfaces.h"

namespace {
constexpr float stepsPerOctave = 24;     // at most 3 % off the exact scale
constexpr int newTexturesPerFrame = 8;
constexpr long long framesKept = 300;    // about five seconds unused

int Step(float scale) { return static_cast<int>(std::lround(std::log2(scale) * stepsPerOctave)); }
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, scales] : m_entries)
        for (auto& [step, t] : scales) SDL_DestroyTexture(t.texture);
}

const TextureCache::Texture* TextureCache::Get(const std::string& key, float scale, const Painter& paint) {
    if (!(scale > 0)) return nullptr;
    int step = Step(scale);
    Scales& scales = m_entries[key];
    Texture* t = nullptr;
    if (auto it = scales.find(step); it != scales.end()) t = &it->second;
    else if (m_madeThisFrame >= newTexturesPerFrame) t = Nearest(scales, step);
    if (!t) t = Make(scales, step, scale, paint);
    if (t) t->lastUsed = m_frame;
    return t;
}

TextureCache::Texture* TextureCache::Make(Scales& scales, int step, float scale, const Painter& paint) {
    ++m_madeThisFrame;
    Painted painted = paint(scale);
    Texture t;
    t.texture = MakeTexture(m_renderer, painted.surface);
    t.scale = painted.scale;
    t.width = cairo_image_surface_get_width(painted.surface);
    t.height = cairo_image_surface_get_height(painted.surface);
    cairo_surface_destroy(painted.surface);
    if (!t.texture) return nullptr;
    m_bytes += static_cast<std::size_t>(t.width) * t.height * 4;
    return &(scales[step] = t);
}

TextureCache::Texture* TextureCache::Nearest(Scales& scales, int step) {
    Texture* best = nullptr;
    int distance = 0;
    for (auto& [s, t] : scales) {
        if (!best || std::abs(s - step) < distance) best = &t, distance = std::abs(s - step);
    }
    return best;
}

void TextureCache::Drop(Texture& t) {
    SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
    m_bytes -= static_cast<std::size_t>(t.width) * t.height * 4;
}

void TextureCache::DropOverBudget() {
    std::vector<Texture*> unused;
    for (auto& [key, scales] : m_entries)
        for (auto& [step, t] : scales)
            if (t.lastUsed < m_frame) unused.push_back(&t);
    std::sort(unused.begin(), unused.end(), [](const Texture* a, const Texture* b) { return a->lastUsed < b->lastUsed; });
    for (Texture* t : unused) {
        if (m_bytes <= m_budget) break;
        Drop(*t);
    }
}

void TextureCache::EndFrame() {
    for (auto& [key, scales] : m_entries)
        for (auto& [step, t] : scales)
            if (m_frame - t.lastUsed > framesKept) Drop(t);
    if (m_bytes > m_budget) DropOverBudget();
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        Scales& scales = entry->second;
        std::erase_if(scales, [](const auto& s) { return s.second.texture == nullptr; });
        entry = scales.empty() ? m_entries.erase(entry) : std::next(entry);
    }
    ++m_frame;
    m_madeThisFrame = 0;
}
