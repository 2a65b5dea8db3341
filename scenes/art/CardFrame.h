// The face of a card without its texts: shared by the card pictures and the game's icon.
#pragma once
#include <cairo.h>

#include "platform/Math.h"

/// A card `size` world units large with its origin top-left; arrow cards wear blue and
/// aiming marks, the others coral with two hearts.
void PaintCardFrame(cairo_t* cr, Vec2 size, bool arrow);
