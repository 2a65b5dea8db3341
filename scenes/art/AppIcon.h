// The game's icon for the desktop's menu: a happy face on a card, over a second card.
// Painted with the same painters as the game, so it is vector all through (PNG or SVG).
#pragma once
#include <cairo.h>

/// Paints the icon into the square (0, 0)–(side, side) of `cr`, leaving the rest transparent.
void PaintAppIcon(cairo_t* cr, double side);
