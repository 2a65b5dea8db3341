#include "platform/draw/BlendFill.h"

#include <cstdint>
#include <cstring>

namespace {
using Bytes = std::uint8_t __attribute__((vector_size(8)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

// Two pixels: each channel c becomes c * keep / 255 + add, cut to a whole number as SDL's own
// fill does; (x + 1 + (x >> 8)) >> 8 is x / 255 cut, for every product of two bytes.
void Blend(std::uint8_t* pixels, Lanes keep, Lanes add) {
    Bytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    Lanes x = __builtin_convertvector(bytes, Lanes) * keep;
    bytes = __builtin_convertvector(((x + 1 + (x >> 8)) >> 8) + add, Bytes);
    std::memcpy(pixels, &bytes, sizeof bytes);
}
}  // namespace

bool BlendFill(SDL_Surface* surface, const SDL_Rect& area, SDL_Colour colour) {
    Uint32 format = surface->format->format;
    // A window's pixels have no alpha, and SDL leaves their top byte clear.
    bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!alpha && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect kept;
    if (!SDL_IntersectRect(&area, &surface->clip_rect, &kept)) return true;
    // SDL blends the colour premultiplied: each channel times alpha / 255, cut.
    auto times = [&](Uint8 c) { return static_cast<std::uint16_t>(c * colour.a / 255); };
    std::uint16_t keep = static_cast<std::uint16_t>(255 - colour.a), top = alpha ? keep : 0;
    std::uint16_t r = times(colour.r), g = times(colour.g), b = times(colour.b), a = alpha ? colour.a : 0;
    // Each channel's place in the pixel's bytes as they lie in memory.
    const SDL_PixelFormat& f = *surface->format;
    Lanes keeps{}, adds{};
    auto set = [&](int shift, std::uint16_t k, std::uint16_t add) {
        int at = SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8;
        keeps[at] = keeps[at + 4] = k;
        adds[at] = adds[at + 4] = add;
    };
    set(f.Rshift, keep, r), set(f.Gshift, keep, g), set(f.Bshift, keep, b);
    set(24, top, a);  // alpha, or the top byte SDL leaves clear
    for (int y = kept.y; y < kept.y + kept.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
                    static_cast<std::ptrdiff_t>(kept.x) * 4;
        int x = 0;
        for (; x + 2 <= kept.w; x += 2) Blend(row + x * 4, keeps, adds);
        if (x < kept.w) {
            std::uint8_t two[8]{};
            std::memcpy(two, row + x * 4, 4);
            Blend(two, keeps, adds);
            std::memcpy(row + x * 4, two, 4);
        }
    }
    return true;
}
