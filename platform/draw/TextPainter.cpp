/*
 * Paints a text style into a new ARGB32 surface. PaintText lays the text out through FitText on a
 * scratch context, sizes the real surface from the result plus padding, then strokes the outline
 * and draws the glyphs over it from the same origin. A surface that would be too large is painted
 * again at a lower scale. For typed text, Places reads the character positions from that same
 * layout and origin, so they match what was drawn.
 */
#include "platform/draw/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Owned.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/TextLayout.h"

namespace {
constexpr float outlineOfLine = 0.08f;  // outline thickness as a share of the line height

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Iter = Owned<PangoLayoutIter, pango_layout_iter_free>;
constexpr gunichar wordJoiner = 0x2060;  // the layout's own, between a paragraph's last letters

int Pixel(double at) { return static_cast<int>(std::lround(at)); }

// The layout's text is the style's without its tags and with word joiners added: a character's
// start in the style's text counts only what the layout shows of it.
std::shared_ptr<const TypedPlaces> Places(PangoLayout* layout, double left, double top) {
    auto places = std::make_shared<TypedPlaces>();
    Iter lines(pango_layout_get_iter(layout));
    do {
        int y0, y1;
        pango_layout_iter_get_line_yrange(lines.get(), &y0, &y1);
        // Pango's line ranges meet without gaps, and a shared edge rounds to the same pixel for
        // both lines.
        places->lines.push_back({Pixel(top + y0 / double{PANGO_SCALE}), Pixel(top + y1 / double{PANGO_SCALE})});
    } while (pango_layout_iter_next_line(lines.get()));
    const char* text = pango_layout_get_text(layout);
    int start = 0;
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        const int bytes = static_cast<int>(g_utf8_next_char(at) - at);
        // A joiner takes bytes in the layout but none in the style's text, so start does not
        // advance. With one between two three-byte characters, the second starts at 3 here but at
        // index 6 in the layout.
        if (g_utf8_get_char(at) == wordJoiner) continue;
        int line = 0, x = 0;
        PangoRectangle box;
        pango_layout_index_to_line_x(layout, static_cast<int>(at - text), FALSE, &line, &x);
        pango_layout_index_to_pos(layout, static_cast<int>(at - text), &box);
        // Pango gives a negative width to right-to-left characters, with x at their right edge;
        // the maximum is the right edge either way.
        places->chars.push_back({start, line, Pixel(left + std::max(box.x, box.x + box.width) / double{PANGO_SCALE})});
        start += bytes;
    }
    return places;
}
}  // namespace

PaintedText PaintText(const TextStyle& style, float ppu) {
    Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    Context measure(cairo_create(scratch.get()));
    FittedText fitted = FitText(measure.get(), style, ppu);
    PangoLayoutPtr& layout = fitted.layout;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);

    float pad = style.outline.a > 0 ? std::ceil(std::max(1.f, fitted.fontSize * ppu * outlineOfLine)) + 1 : 1;
    float width = (style.box.x > 0 ? style.box.x * ppu : static_cast<float>(logical.width)) + 2 * pad;
    float height = std::max(style.box.y * ppu, static_cast<float>(logical.height)) + 2 * pad;
    if (float over = std::max(width, height) / maxPaintedPixels; over > 1) {
        // Shrinks by the excess and a further hundredth as slack for rounding: at twice the limit
        // the scale becomes 0.495 of what it was. The lowered scale is the one reported back.
        return PaintText(style, ppu / over * 0.99f);
    }

    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                               static_cast<int>(std::ceil(height))));
    Context cr(cairo_create(surface.get()));
    // The layout was made for the scratch context and has to be brought in line with the one it is
    // now drawn on.
    pango_cairo_update_layout(cr.get(), layout.get());
    double top = (cairo_image_surface_get_height(surface.get()) - logical.height) / 2.0 - logical.y;
    // With a box, Pango has already placed the lines within its width; without one, the text's own
    // left offset is taken out.
    double left = pad - (style.box.x > 0 ? 0 : logical.x);
    if (style.outline.a > 0) {
        cairo_move_to(cr.get(), left, top);
        pango_cairo_layout_path(cr.get(), layout.get());
        cairo_set_source_rgba(cr.get(), style.outline.r, style.outline.g, style.outline.b, style.outline.a);
        // A stroke is centred on the glyph's edge, so half of this width, pad - 1, shows outside.
        // The inner half is covered by the glyphs drawn afterwards.
        cairo_set_line_width(cr.get(), 2 * (pad - 1));
        cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr.get());
    }
    // The item's alpha fades the whole text; the style gives the colour outside colour tags.
    cairo_set_source_rgb(cr.get(), style.colour.r, style.colour.g, style.colour.b);
    // Stroking cleared the path and its current point, so the origin is set again.
    cairo_move_to(cr.get(), left, top);
    pango_cairo_show_layout(cr.get(), layout.get());
    cairo_surface_flush(surface.get());
    return {surface.release(), ppu, style.shownBytes >= 0 ? Places(layout.get(), left, top) : nullptr};
}
