// The window's own icon, painted in code like every other picture.
#pragma once
#include <SDL.h>

#include "platform/draw/Owned.h"
#include "platform/draw/Pictures.h"

/// `painter` painted into a square of `side` pixels, with straight alpha; empty on failure.
Owned<SDL_Surface, SDL_FreeSurface> PaintWindowIcon(const Painter& painter, int side);
