// Image surfaces painted by Cairo, turned into what the renderer draws: a texture, a white
// silhouette (for flashes) and a radially filled copy.
#pragma once
#include <SDL.h>
#include <cairo.h>

/// A static texture with straight alpha (SDL blends unpremultiplied colours); nullptr on failure.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, cairo_surface_t* surface);
/// An ARGB8888 SDL surface with straight alpha, as window icons take; nullptr on failure.
SDL_Surface* MakeSurface(cairo_surface_t* surface);
/// Every pixel made white, its alpha kept.
void Whiten(cairo_surface_t* surface);
/// Keeps the share `fill` of a full turn, starting at the bottom and going clockwise.
void MaskRadial(cairo_surface_t* surface, float fill);
/// Whether every pixel of the surface is opaque (it stops at the first that is not).
bool IsOpaque(cairo_surface_t* surface);
