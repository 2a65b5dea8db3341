// Drawing helpers shared by every painter: paths for the game's recurring shapes and the
// "sticker" finish (soft gradient, warm outline, drop shadow, gloss) that gives one style.
#pragma once
#include <cairo.h>

#include <string>

#include "scenes/art/Palette.h"

void SetColour(cairo_t* cr, Rgb colour, double alpha = 1);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// A heart `size` wide, centred on (cx, cy).
void HeartPath(cairo_t* cr, double cx, double cy, double size);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
/// A four-pointed twinkle.
void SparklePath(cairo_t* cr, double cx, double cy, double size);
void BoltPath(cairo_t* cr, double cx, double cy, double size);

/// Fills the current path with a vertical gradient from a light tint of `base` at `top`
/// to a slightly deeper `base` at `bottom`, and keeps the path.
void FillSoft(cairo_t* cr, Rgb base, double top, double bottom, double alpha = 1);
/// Strokes the current path with round joins and clears it.
void Outline(cairo_t* cr, double width, Rgb colour = palette::ink, double alpha = 1);
/// Shadow, soft fill and outline of the current path: the look of every solid object.
void Sticker(cairo_t* cr, Rgb base, double top, double bottom, double lineWidth);
/// Like Sticker, for a path made of overlapping pieces: one outline around their union.
void StickerUnion(cairo_t* cr, Rgb base, double top, double bottom, double lineWidth);
/// A white highlight ellipse, the gentle shine on round things.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
/// Centred text through Pango (Chinese and emoji fall back through fontconfig).
void Lettering(cairo_t* cr, const std::string& text, double size, double cx, double cy, Rgb colour, bool bold = true);
