// Image surfaces painted by Cairo, turned into what the renderer draws: a texture, a white
// silhouette (for flashes) and a radially filled copy.
#pragma once
#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

/// What a texture is made of, ready to upload: straight alpha (SDL blends unpremultiplied
/// colours), of the `inked` part of a painting `width` × `height` pixels.
struct TexturePixels {
    std::vector<std::uint32_t> pixels;  ///< inked.w × inked.h
    SDL_Rect inked{};
    int width = 0, height = 0;
    bool opaque = false;                  ///< every pixel of the painting
    std::optional<std::uint32_t> colour;  ///< of every pixel kept, straight ARGB, if all are one
};
/// The pixels of a surface, all of them or only its inked part. Any thread may call it.
TexturePixels ToTexturePixels(cairo_surface_t* surface, bool inkedOnly);
/// A static texture of those pixels; nullptr on failure.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const TexturePixels& pixels);
/// An ARGB8888 SDL surface with straight alpha, as window icons take; nullptr on failure.
SDL_Surface* MakeSurface(cairo_surface_t* surface);
/// Every pixel made white, its alpha kept.
void Whiten(cairo_surface_t* surface);
/// Keeps the share `fill` of a full turn, starting at the bottom and going clockwise.
void MaskRadial(cairo_surface_t* surface, float fill);
/// The smallest part outside which every pixel is clear, with a clear pixel's margin where
/// there is room (a single pixel when nothing is inked).
SDL_Rect InkedPart(cairo_surface_t* surface);
/// Whether every pixel of the surface is opaque (it stops at the first that is not).
bool IsOpaque(cairo_surface_t* surface);
/// The colour (straight ARGB, as the texture holds it) of every pixel of `part`, if they are all
/// one; it stops at the first that differs.
std::optional<std::uint32_t> UniformColour(cairo_surface_t* surface, const SDL_Rect& part);
