// Paints one text, fitted to its box (TextLayout), into an image surface at a given number of
// pixels per world unit.
#pragma once
#include <cairo.h>

#include "platform/DrawList.h"

struct PaintedText {
    cairo_surface_t* surface;  ///< the caller destroys it
    float pixelsPerUnit;       ///< what it was painted at (lower than asked for when huge)
};

/// The surface covers the text's box (its width, and at least its height), or the laid-out
/// text when it has no box, with the text centred on it vertically.
PaintedText PaintText(const TextStyle& style, float pixelsPerUnit);
