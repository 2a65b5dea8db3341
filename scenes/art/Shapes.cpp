// Paths and finishes for the painters; everything in the caller's user units.
#include "scenes/art/Shapes.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The radius is capped at half the shorter side, so the corners can't cross: a 0.24 by 0.1 box
// asked for 0.3 gets 0.05 and becomes a capsule. The straight sides are the lines cairo adds
// between consecutive arcs.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Scales a unit circle, then restores the matrix before anyone strokes it, so the outline keeps an
// even width. Both radii must be non-zero, because a zero scale puts the context into an error
// state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

// Runs from the bottom tip up the left side to the cleft and back down the right. The right-hand
// curves mirror the left, so an edit to one side needs its counterpart.
void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + h * 0.95);
    cairo_curve_to(cr, cx - h * 0.35, cy + h * 0.6, cx - h * 1.05, cy + h * 0.2, cx - h, cy - h * 0.3);
    cairo_curve_to(cr, cx - h * 0.95, cy - h * 0.95, cx - h * 0.15, cy - h * 1.05, cx, cy - h * 0.45);
    cairo_curve_to(cr, cx + h * 0.15, cy - h * 1.05, cx + h * 0.95, cy - h * 0.95, cx + h, cy - h * 0.3);
    cairo_curve_to(cr, cx + h * 1.05, cy + h * 0.2, cx + h * 0.35, cy + h * 0.6, cx, cy + h * 0.95);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, since y grows downward, and alternates outer and inner corners. Five
        // points give ten corners 36 degrees apart.
        double a = -pi / 2 + turn + i * pi / points;
        double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void SparklePath(cairo_t* cr, double cx, double cy, double s) {
    double r = s / 2, k = r * 0.18;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points coincide near the centre, which pulls each side inward. For s = 2 the
    // tips are 1 from the centre and the controls 0.18 along each axis.
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
    cairo_close_path(cr);
}

void BoltPath(cairo_t* cr, double cx, double cy, double s) {
    // Corners as fractions of `s` around the centre; they span -0.5 to 0.5 vertically, so `s` is
    // the bolt's height.
    static constexpr double pts[][2] = {{0.12, -0.5}, {-0.3, 0.06}, {-0.02, 0.06}, {-0.14, 0.5},
                                        {0.32, -0.1}, {0.03, -0.1}, {0.2, -0.5}};
    cairo_new_sub_path(cr);
    for (auto& p : pts) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
}

// The path survives for a following Outline; a caller that doesn't stroke it must clear it. The
// plain base colour sits at 0.55, slightly below the middle.
void FillSoft(cairo_t* cr, Rgb base, double top, double bottom, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    Rgb hi = Lighter(base, 0.38), lo = Darker(base, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// The join, cap, width and colour stay set on the context afterwards.
void Outline(cairo_t* cr, double width, Rgb colour, double alpha) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    SetColour(cr, colour, alpha);
    cairo_stroke(cr);
}

void Sticker(cairo_t* cr, Rgb base, double top, double bottom, double lineWidth) {
    // The path is needed twice, for the shadow and for the body, and filling consumes it. The copy
    // is in user units, so appending it under a translated matrix shifts it.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    // A line width of 0.05 puts the shadow 0.02 to the right and 0.06 down.
    cairo_translate(cr, lineWidth * 0.4, lineWidth * 1.2);
    cairo_append_path(cr, path);
    SetColour(cr, palette::ink, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    FillSoft(cr, base, top, bottom);
    Outline(cr, lineWidth);
}

void StickerUnion(cairo_t* cr, Rgb base, double top, double bottom, double lineWidth) {
    // Stroking twice as wide and filling over it leaves only the outer half of the line.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, lineWidth * 0.4, lineWidth * 1.2);
    cairo_append_path(cr, path);
    // The shadow is stroked as well as filled, to match a body that the outline makes larger by
    // one line width on each side.
    cairo_set_line_width(cr, lineWidth * 2);
    SetColour(cr, palette::ink, 0.22);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, lineWidth * 2);
    SetColour(cr, palette::ink);
    cairo_stroke_preserve(cr);
    // This fill must be opaque: it hides the inner half of the stroke and the lines where pieces
    // overlap.
    FillSoft(cr, base, top, bottom);
    cairo_new_path(cr);
    cairo_path_destroy(path);
}

// The ellipse joins the current path, so leftovers from an earlier shape would be painted white
// too.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    Ellipse(cr, cx, cy, rx, ry);
    SetColour(cr, palette::white, alpha);
    cairo_fill(cr);
}

void Lettering(cairo_t* cr, const std::string& text, double size, double cx, double cy, Rgb colour, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(bold ? "Sans Bold" : "Sans");
    // An absolute size is in the caller's units and doesn't depend on the font resolution; Pango
    // counts in 1/PANGO_SCALE of a unit.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // Centres on the logical box, not the inked one, so text keeps its height with or without
    // descenders.
    double w = logical.width / double(PANGO_SCALE), h = logical.height / double(PANGO_SCALE);
    SetColour(cr, colour);
    cairo_move_to(cr, cx - w / 2, cy - h / 2);
    pango_cairo_show_layout(cr, layout);
    // The layout made its own copy of the description, so both are released separately.
    pango_font_description_free(font);
    g_object_unref(layout);
}
