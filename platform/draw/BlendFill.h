// A colour blended over a surface's rectangle to the very pixels SDL's software fill gives, two
// pixels at a time where SDL blends one channel at a time: a dim over the whole 1080p view
// took SDL some 5 ms a frame.
#pragma once
#include <SDL.h>

/// Blends `colour` (straight, with its alpha) over `area` of `surface`, clipped to the surface,
/// as SDL_RenderFillRect with SDL_BLENDMODE_BLEND does; false (nothing drawn) for a pixel format
/// other than the 32-bit ones a window or a screenshot draws on.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& area, SDL_Colour colour);
