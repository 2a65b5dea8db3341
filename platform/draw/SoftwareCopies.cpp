#include "platform/draw/SoftwareCopies.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/Math.h"
#include "platform/draw/BlendFill.h"

namespace {
constexpr double captureBudget = 0.002;  // seconds of keeping copies a frame may spend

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

// SDL's own test for a copy it need not turn.
bool Upright(double degrees, SDL_RendererFlip flip) {
    return flip == SDL_FLIP_NONE && static_cast<int>(degrees / 360) == degrees / 360;
}

Uint8 Channel(std::uint32_t colour, int shift) { return static_cast<Uint8>(colour >> shift & 255); }

// The pixels, from the target's first one, that SDL's copy of `to` can touch: the target itself
// upright, else the turned corners' bounds about `centre` with a pixel or two for SDL's rounding.
SDL_Rect Room(const SDL_FRect& to, SDL_FPoint centre, double degrees, SDL_RendererFlip flip) {
    if (Upright(degrees, flip)) return {0, 0, static_cast<int>(to.w), static_cast<int>(to.h)};
    // SDL turns clockwise on the screen, whose y grows downward.
    double turn = degrees * math::Pi / 180, cos = std::cos(turn), sin = std::sin(turn);
    double left = 1e30, right = -1e30, top = 1e30, bottom = -1e30;
    for (float x : {0.f, to.w})
        for (float y : {0.f, to.h}) {
            double dx = x - centre.x, dy = y - centre.y;
            double tx = centre.x + dx * cos - dy * sin, ty = centre.y + dx * sin + dy * cos;
            left = std::min(left, tx), right = std::max(right, tx), top = std::min(top, ty),
            bottom = std::max(bottom, ty);
        }
    constexpr int margin = 3;
    int x = static_cast<int>(std::floor(left)) - margin, y = static_cast<int>(std::floor(top)) - margin;
    return {x, y, static_cast<int>(std::ceil(right)) + margin - x, static_cast<int>(std::ceil(bottom)) + margin - y};
}

// Blended untinted, an opaque texture gives its own pixels, and the target's alpha stays whole:
// copied unblended while this lives, the same pixels come several times quicker.
class Unblended {
public:
    Unblended(SDL_Texture* texture, bool opaque) {
        Mods m = ModsOf(texture);
        if (opaque && m.blend == SDL_BLENDMODE_BLEND && (m.r & m.g & m.b & m.a) == 255) {
            m_texture = texture;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
    }
    ~Unblended() {
        if (m_texture) SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    }
    Unblended(const Unblended&) = delete;
    Unblended& operator=(const Unblended&) = delete;

private:
    SDL_Texture* m_texture = nullptr;
};

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

SoftwareCopies::SoftwareCopies(SDL_Renderer* renderer, bool active, SDL_Surface* canvas)
    : m_renderer(renderer), m_active(active && IsSoftware(renderer)), m_canvas(canvas) {}

SoftwareCopies::~SoftwareCopies() {
    for (auto& [key, kept] : m_kept)
        if (kept.texture) SDL_DestroyTexture(kept.texture);
}

void SoftwareCopies::Copy(const Source& source, const SDL_Rect& part, const SDL_FRect& to, double degrees,
                          const SDL_FPoint* centre, SDL_RendererFlip flip) {
    if (m_hidden) return;
    SDL_Rect target = Cut(to);
    bool upright = Upright(degrees, flip), stretched = target.w != part.w || target.h != part.h;
    if (m_active && target.w > 0 && target.h > 0) {
        if (upright && source.colour && Fill(source.texture, *source.colour, target)) return;
        // Texel for pixel, SDL's copy is quick already.
        if (!upright || (stretched && StretchedWhole(target))) {
            SDL_FPoint c = upright ? SDL_FPoint{} : centre ? *centre : SDL_FPoint{to.w / 2, to.h / 2};
            Key key{source.serial,         part.x, part.y, part.w, part.h, target.w, target.h,
                    upright ? 0 : degrees, c.x,    c.y,    flip};
            if (const Kept* kept = Find(key, source, part, to, degrees, centre, flip); kept && kept->texture) {
                SetMods(kept->texture, ModsOf(source.texture));
                SDL_Rect at{target.x + kept->at.x, target.y + kept->at.y, kept->at.w, kept->at.h};
                Unblended plain(kept->texture, kept->opaque);
                SDL_RenderCopy(m_renderer, kept->texture, nullptr, &at);
                return;
            }
        }
    }
    // Stretched unblended, SDL would pick its texels by another rounding.
    Unblended plain(source.texture, m_active && upright && !stretched && source.opaque);
    SDL_RenderCopyExF(m_renderer, source.texture, &part, &to, degrees, centre, flip);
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
    SDL_Colour tinted{tint(Channel(colour, 16), m.r), tint(Channel(colour, 8), m.g), tint(Channel(colour, 0), m.b),
                      tint(alpha, m.a)};
    if (m.blend == SDL_BLENDMODE_BLEND) {
        // What SDL has queued goes onto the pixels first; the fill goes within the clip.
        SDL_Surface* canvas = SDL_RenderFlush(m_renderer) == 0 ? Canvas() : nullptr;
        SDL_Rect clip, kept = target;
        SDL_RenderGetClipRect(m_renderer, &clip);
        if (canvas && (SDL_RectEmpty(&clip) || SDL_IntersectRect(&clip, &target, &kept)) &&
            BlendFill(canvas, kept, tinted))
            return true;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, m.blend);
    SDL_SetRenderDrawColor(m_renderer, tinted.r, tinted.g, tinted.b, tinted.a);
    SDL_RenderFillRect(m_renderer, &target);
    return true;
}

SDL_Surface* SoftwareCopies::Canvas() const {
    if (SDL_GetRenderTarget(m_renderer)) return nullptr;
    if (m_canvas) return m_canvas;
    SDL_Window* window = SDL_RenderGetWindow(m_renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    return surface && !SDL_MUSTLOCK(surface) ? surface : nullptr;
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

const SoftwareCopies::Kept* SoftwareCopies::Find(const Key& key, const Source& source, const SDL_Rect& part,
                                                 const SDL_FRect& to, double degrees, const SDL_FPoint* centre,
                                                 SDL_RendererFlip flip) {
    auto it = m_kept.find(key);
    if (it == m_kept.end()) {
        // Drawn in two frames running, it rests: a tween's passing sizes and turns keep nothing.
        m_seen.insert(key);
        // What comes to rest all at once (a hand that settles) is kept over a few frames.
        if (!m_seenBefore.contains(key) || m_captureSeconds >= captureBudget) return nullptr;
        double start = Seconds();
        it = m_kept.emplace(key, Capture(source, part, to, degrees, centre, flip)).first;
        m_captureSeconds += Seconds() - start;
    }
    it->second.used = true;
    return &it->second;
}

SoftwareCopies::Kept SoftwareCopies::Capture(const Source& source, const SDL_Rect& part, const SDL_FRect& to,
                                             double degrees, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    SDL_Texture* texture = source.texture;
    SDL_Rect room = Room(to, centre ? *centre : SDL_FPoint{to.w / 2, to.h / 2}, degrees, flip);
    Kept kept{SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, room.w, room.h), room,
              source.opaque && Upright(degrees, flip), false};
    if (!kept.texture) return kept;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    Mods mods = ModsOf(texture);
    // Unblended and untinted on a clear canvas, SDL leaves the very pixels it stretched and
    // turned, which it would blend with the tints; each frame then blends them the same way.
    SetMods(texture, {255, 255, 255, 255, SDL_BLENDMODE_NONE});
    SDL_FRect onto{static_cast<float>(-room.x), static_cast<float>(-room.y), to.w, to.h};
    bool drawn = SDL_SetRenderTarget(m_renderer, kept.texture) == 0 &&
                 SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE) == 0 &&
                 SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0) == 0 && SDL_RenderClear(m_renderer) == 0 &&
                 SDL_RenderCopyExF(m_renderer, texture, &part, &onto, degrees, centre, flip) == 0 &&
                 SDL_RenderFlush(m_renderer) == 0;
    SDL_SetRenderTarget(m_renderer, previous);
    SetMods(texture, mods);
    if (!drawn) {
        SDL_DestroyTexture(kept.texture);
        kept.texture = nullptr;
    }
    return kept;
}

void SoftwareCopies::EndFrame() {
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if (std::exchange(it->second.used, false)) {
            ++it;
        } else {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_kept.erase(it);
        }
    }
    m_seenBefore = std::exchange(m_seen, {});
    m_captureSeconds = 0;
}
