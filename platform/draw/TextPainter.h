// Paints one text, fitted to its box (TextLayout), into an image surface at a given number of
// pixels per world unit.
#pragma once
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/DrawList.h"

/// Where the characters of a painted text lie, so that a text typed out shows only what is
/// typed of the one painting: surface pixels, lines top to bottom, characters in text order.
struct TypedPlaces {
    struct Line {
        int top, bottom;
    };
    struct Char {
        int start;  ///< its first byte in the style's text
        int line;
        int right;  ///< where it ends on its line
    };
    std::vector<Line> lines;
    std::vector<Char> chars;
};

struct PaintedText {
    cairo_surface_t* surface;                   ///< the caller destroys it
    float pixelsPerUnit;                        ///< what it was painted at (lower than asked for when huge)
    std::shared_ptr<const TypedPlaces> places;  ///< for a typed text only
};

/// The surface covers the text's box (its width, and at least its height), or the laid-out
/// text when it has no box, with the text centred on it vertically. A typed text (`shownBytes`
/// of 0 or more) comes with its characters' places.
PaintedText PaintText(const TextStyle& style, float pixelsPerUnit);
