#include "platform/draw/SoftwareCopies.h"

#include <utility>

namespace {
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The pixels SDL's software renderer draws a rectangle on: each value cut to a whole pixel.
SDL_Rect Cut(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

struct Mods {
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
};

Mods ModsOf(SDL_Texture* texture) {
    Mods m{};
    SDL_GetTextureColorMod(texture, &m.r, &m.g, &m.b);
    SDL_GetTextureAlphaMod(texture, &m.a);
    SDL_GetTextureBlendMode(texture, &m.blend);
    return m;
}

void SetMods(SDL_Texture* texture, const Mods& m) {
    SDL_SetTextureColorMod(texture, m.r, m.g, m.b);
    SDL_SetTextureAlphaMod(texture, m.a);
    SDL_SetTextureBlendMode(texture, m.blend);
}

Uint8 Channel(std::uint32_t colour, int shift) { return static_cast<Uint8>(colour >> shift & 255); }
}  // namespace

SoftwareCopies::SoftwareCopies(SDL_Renderer* renderer, bool active)
    : m_renderer(renderer), m_active(active && IsSoftware(renderer)) {}

SoftwareCopies::~SoftwareCopies() {
    for (auto& [key, copied] : m_kept) SDL_DestroyTexture(copied.texture);
}

void SoftwareCopies::Copy(const Source& source, const SDL_Rect& part, const SDL_FRect& to) {
    SDL_Rect target = Cut(to);
    if (m_active && target.w > 0 && target.h > 0) {
        if (source.colour && Fill(source.texture, *source.colour, target)) return;
        if (SDL_Texture* kept = Kept(source, part, target)) {
            SetMods(kept, ModsOf(source.texture));
            SDL_RenderCopy(m_renderer, kept, nullptr, &target);
            return;
        }
    }
    SDL_RenderCopyF(m_renderer, source.texture, &part, &to);
}

bool SoftwareCopies::Fill(SDL_Texture* texture, std::uint32_t colour, const SDL_Rect& target) {
    Mods m = ModsOf(texture);
    Uint8 alpha = Channel(colour, 24);
    // Untinted and half clear, a blend takes SDL's quicker way, which rounds otherwise than
    // a fill; every other copy of one colour blends each pixel as a fill of it does.
    bool untinted = (m.r & m.g & m.b & m.a) == 255;
    if (m.blend == SDL_BLENDMODE_BLEND && untinted && alpha != 0 && alpha != 255) return false;
    if (m.blend != SDL_BLENDMODE_BLEND && m.blend != SDL_BLENDMODE_ADD) return false;
    auto tint = [](Uint8 c, Uint8 mod) { return static_cast<Uint8>(c * mod / 255); };
    SDL_SetRenderDrawBlendMode(m_renderer, m.blend);
    SDL_SetRenderDrawColor(m_renderer, tint(Channel(colour, 16), m.r), tint(Channel(colour, 8), m.g),
                           tint(Channel(colour, 0), m.b), tint(alpha, m.a));
    SDL_RenderFillRect(m_renderer, &target);
    return true;
}

bool SoftwareCopies::StretchedWhole(const SDL_Rect& target) const {
    // SDL stretches the whole part and cuts the blend at the clip when the target reaches out
    // of the surface or lies within the clip; otherwise it stretches what the clip keeps of it,
    // which rounds otherwise.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) return false;
    if (target.x < 0 || target.y < 0 || target.x + target.w > w || target.y + target.h > h) return true;
    SDL_Rect clip, kept;
    SDL_RenderGetClipRect(m_renderer, &clip);
    return SDL_RectEmpty(&clip) || (SDL_IntersectRect(&clip, &target, &kept) && SDL_RectEquals(&kept, &target));
}

SDL_Texture* SoftwareCopies::Kept(const Source& source, const SDL_Rect& part, const SDL_Rect& target) {
    if ((target.w == part.w && target.h == part.h) || !StretchedWhole(target)) return nullptr;
    Key key{source.serial, part.x, part.y, part.w, part.h, target.w, target.h};
    auto it = m_kept.find(key);
    if (it == m_kept.end()) {
        // Drawn in two frames running, it rests: a tween's passing sizes keep nothing.
        m_seen.insert(key);
        if (!m_seenBefore.contains(key)) return nullptr;
        SDL_Texture* made = Stretch(source.texture, part, target.w, target.h);
        if (!made) return nullptr;
        it = m_kept.emplace(key, Copied{made, false}).first;
    }
    it->second.used = true;
    return it->second.texture;
}

SDL_Texture* SoftwareCopies::Stretch(SDL_Texture* texture, const SDL_Rect& part, int w, int h) {
    SDL_Texture* made = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    Mods mods = ModsOf(texture);
    // Untinted and unblended, SDL stretches straight into the target, as it stretches into a
    // surface of its own before blending.
    SetMods(texture, {255, 255, 255, 255, SDL_BLENDMODE_NONE});
    bool drawn = SDL_SetRenderTarget(m_renderer, made) == 0 && SDL_RenderCopy(m_renderer, texture, &part, nullptr) == 0;
    SDL_SetRenderTarget(m_renderer, previous);
    SetMods(texture, mods);
    if (drawn) return made;
    SDL_DestroyTexture(made);
    return nullptr;
}

void SoftwareCopies::EndFrame() {
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if (std::exchange(it->second.used, false)) {
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = m_kept.erase(it);
        }
    }
    m_seenBefore = std::exchange(m_seen, {});
}
