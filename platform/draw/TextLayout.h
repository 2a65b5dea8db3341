// Lays out one text with Pango (Latin and Chinese through fontconfig's fallback) and fits a
// boxed text to its box: wrapped at words, then smaller step by step down to its floor, and
// cut with an ellipsis (and a warning) only when even the floor overflows. Line heights are
// the ladder's (Ladder.h), so texts share a few font sizes. Painting and the content checks
// go through the same call, so what a test measures is what the game draws.
#pragma once
#include <pango/pangocairo.h>

#include "platform/DrawList.h"
#include "platform/draw/Owned.h"

using PangoLayoutPtr = Owned<PangoLayout, g_object_unref>;

struct FittedText {
    PangoLayoutPtr layout;
    float fontSize = 0;  ///< the line height it was laid out at, in the style's units
    bool fits = true;    ///< inside the box at or above the floor; false: cut with an ellipsis
    int lines = 0;
};

/// The layout of `style` at `pixelsPerUnit`, for drawing on `cr` (or measuring on any context).
FittedText FitText(cairo_t* cr, const TextStyle& style, float pixelsPerUnit);

/// Lets go of this thread's font caches (the fonts matched for every size asked for); the next
/// text of each size matches its fonts again.
void ForgetFontCaches();

/// The text of each laid-out line, tags removed: what a reader sees line by line.
std::vector<std::string> LineTexts(PangoLayout* layout);
