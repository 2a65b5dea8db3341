/*
 * Turns 32-bit Cairo image surfaces into SDL textures and surfaces, and edits or measures their
 * pixels. ToTexturePixels does the part that needs no renderer: it picks the rectangle to keep,
 * tests opacity and uniform colour, and copies the pixels out; MakeTexture then uploads that
 * result. Cairo multiplies colours by their alpha while SDL's blend mode expects them
 * unmultiplied, so pixels pass through Unpremultiply on their way out. Code that reads pixel
 * memory flushes the surface first, so pending drawing is included.
 */
#include "platform/draw/Surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Log.h"
#include "platform/Math.h"

namespace {
template <class Fn>
void ForEachPixel(cairo_surface_t* surface, Fn&& fn) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) row[x] = fn(row[x]);
    }
    // Cairo has to be told that the memory was written directly, or it may go on using what it had
    // cached of the surface.
    cairo_surface_mark_dirty(surface);
}

// Divides each colour by alpha, rounding to nearest: with alpha 128 a channel of 64 becomes (64 *
// 255 + 64) / 128 = 128. Alpha 0 returns early, which also avoids dividing by zero. No channel may
// exceed the alpha, or its result would pass 255 and spill into the next channel's bits.
std::uint32_t Unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) return a == 0 ? 0 : p;
    auto channel = [&](int shift) { return (((p >> shift) & 255) * 255 + a / 2) / a << shift; };
    return a << 24 | channel(16) | channel(8) | channel(0);
}

const std::uint32_t* Row(cairo_surface_t* surface, int y) {
    // The stride is in bytes and may be wider than the pixels of a row, so the offset is added
    // before the cast. Row does not flush; its callers do.
    std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + offset);
}

SDL_Rect Whole(cairo_surface_t* surface) {
    return {0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

// Cairo's ARGB32 and SDL's ARGB8888 are both native-endian 32-bit words; only the alpha differs.
void CopyStraight(cairo_surface_t* surface, const SDL_Rect& part, void* out, int outPitch) {
    cairo_surface_flush(surface);
    for (int y = 0; y < part.h; ++y) {
        const std::uint32_t* row = Row(surface, part.y + y) + part.x;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out) + std::ptrdiff_t{y} * outPitch);
        for (int x = 0; x < part.w; ++x) to[x] = Unpremultiply(row[x]);
    }
}
}  // namespace

TexturePixels ToTexturePixels(cairo_surface_t* surface, bool inkedOnly) {
    TexturePixels out;
    SDL_Rect whole = Whole(surface);
    out.width = whole.w;
    out.height = whole.h;
    // Set before the colour and the copy, which both look only at this part, while opacity is
    // judged on the whole painting.
    out.inked = inkedOnly ? InkedPart(surface) : whole;
    out.opaque = IsOpaque(surface);
    out.colour = UniformColour(surface, out.inked);
    out.pixels.resize(static_cast<std::size_t>(out.inked.w) * out.inked.h);
    // Rows are packed without gaps, and MakeTexture relies on the same pitch of four bytes per
    // kept pixel.
    CopyStraight(surface, out.inked, out.pixels.data(), out.inked.w * 4);
    return out;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const TexturePixels& pixels) {
    int w = pixels.inked.w, h = pixels.inked.h;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        Log::Warning(std::string("texture not made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Surface* MakeSurface(cairo_surface_t* surface) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        Log::Warning(std::string("surface not made: ") + SDL_GetError());
        return nullptr;
    }
    // SDL chooses the pitch of its surface, so it is passed on rather than worked out from the
    // width.
    CopyStraight(surface, Whole(surface), out->pixels, out->pitch);
    return out;
}

void Whiten(cairo_surface_t* surface) {
    ForEachPixel(surface, [](std::uint32_t p) {
        std::uint32_t a = p >> 24;
        return a << 24 | a << 16 | a << 8 | a;  // premultiplied white
    });
}

// Draws a wedge from the centre and keeps only what lies under it. A fill of 0.25 sweeps from the
// bottom to the left, so the lower left quarter stays.
void MaskRadial(cairo_surface_t* surface, float fill) {
    double w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    cairo_t* cr = cairo_create(surface);
    // Cairo's angles grow clockwise on screen; the bottom is a quarter turn from +x.
    double start = math::Pi / 2;
    cairo_move_to(cr, w / 2, h / 2);
    // The radius is the full diagonal, twice the distance from centre to corner, so the arc's
    // curve stays outside the surface.
    cairo_arc(cr, w / 2, h / 2, std::hypot(w, h), start, start + 2 * math::Pi * fill);
    cairo_close_path(cr);
    // DEST_IN also clears what lies outside the filled shape, which is what removes the rest of
    // the picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

SDL_Rect InkedPart(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    SDL_Rect whole = Whole(surface);
    // Starting values beyond either end let the first inked row set both sides; right stays -1 if
    // no row has ink.
    int left = whole.w, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < whole.h; ++y) {
        const std::uint32_t* row = Row(surface, y);
        int first = 0;
        while (first < whole.w && !(row[first] >> 24)) ++first;
        // Skipping clear rows also guarantees that the search from the right below meets an inked
        // pixel and stops.
        if (first == whole.w) continue;
        int last = whole.w - 1;
        while (!(row[last] >> 24)) --last;
        left = std::min(left, first), right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    // One pixel rather than none, since SDL makes no texture of zero size.
    if (right < 0) return {0, 0, 1, 1};
    // A clear pixel all round, so a scaled copy blends its edges into nothing, as the whole would.
    SDL_Rect inked{std::max(left - 1, 0), std::max(top - 1, 0), 0, 0};
    // One of the two added pixels turns the last inked column into an exclusive end, the other is
    // the margin. Ink in columns 10 to 19 of 100 gives x = 9 and a width of 21 - 9 = 12.
    inked.w = std::min(right + 2, whole.w) - inked.x;
    inked.h = std::min(bottom + 2, whole.h) - inked.y;
    return inked;
}

bool IsOpaque(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    SDL_Rect whole = Whole(surface);
    for (int y = 0; y < whole.h; ++y) {
        const std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < whole.w; ++x)
            if (row[x] >> 24 != 255) return false;
    }
    return true;
}

std::optional<std::uint32_t> UniformColour(cairo_surface_t* surface, const SDL_Rect& part) {
    cairo_surface_flush(surface);
    // The part must hold at least one pixel, as its first is read before the loops. Raw words are
    // compared, so only the answer needs unpremultiplying.
    std::uint32_t first = Row(surface, part.y)[part.x];
    for (int y = 0; y < part.h; ++y) {
        const std::uint32_t* row = Row(surface, part.y + y) + part.x;
        for (int x = 0; x < part.w; ++x)
            if (row[x] != first) return std::nullopt;
    }
    return Unpremultiply(first);
}
