// Metrics hinting is off so that a text wraps at the same words at every scale.
#include "platform/draw/TextPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/draw/Owned.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/RichText.h"

namespace {
// Emoji come through fontconfig's fallback: naming the emoji font here would let it take
// bold digits, which it also has.
constexpr const char* fontFamilies = "Sans, WenQuanYi Micro Hei";
constexpr float outlineOfLine = 0.08f;  // outline thickness as a share of the line height

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Font = Owned<PangoFontDescription, pango_font_description_free>;
using Layout = Owned<PangoLayout, g_object_unref>;

Font MakeFont(bool bold, double pixels) {
    Font font(pango_font_description_from_string(fontFamilies));
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), pixels * PANGO_SCALE);
    return font;
}

void SetFontOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// Em size per line height of our fonts, so that a text's font size is its line height.
// Measured on a laid-out line, since the fallback fonts of a line set its height.
double EmPerLine(PangoContext* context) {
    static const double ratio = [&] {
        constexpr double probeSize = 1000;
        Font probe = MakeFont(false, probeSize);
        Layout line(pango_layout_new(context));
        pango_layout_set_font_description(line.get(), probe.get());
        pango_layout_set_text(line.get(), "Ag 中文", -1);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(line.get(), nullptr, &logical);
        return logical.height > 0 ? probeSize / logical.height : 1.0;
    }();
    return ratio;
}

PangoAlignment ToPango(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return PANGO_ALIGN_LEFT;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        case TextAlign::Centre: break;
    }
    return PANGO_ALIGN_CENTER;
}

void SetMarkup(PangoLayout* layout, const std::string& rich) {
    std::string markup = RichTextToMarkup(rich);
    PangoAttrList* attributes = nullptr;
    char* plain = nullptr;
    GError* error = nullptr;
    if (pango_parse_markup(markup.c_str(), -1, 0, &attributes, &plain, nullptr, &error)) {
        pango_layout_set_text(layout, plain, -1);
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        g_free(plain);
        return;
    }
    Log::Warning(std::string("text shown without its tags: ") + error->message);
    g_error_free(error);
    pango_layout_set_text(layout, rich.c_str(), -1);
}

Layout MakeLayout(cairo_t* cr, const TextStyle& style, float ppu) {
    Layout layout(pango_cairo_create_layout(cr));
    PangoLayout* l = layout.get();
    SetFontOptions(pango_layout_get_context(l));
    pango_layout_context_changed(l);
    Font font = MakeFont(style.bold, style.fontSize * ppu * EmPerLine(pango_layout_get_context(l)));
    pango_layout_set_font_description(l, font.get());
    pango_layout_set_alignment(l, ToPango(style.align));
    if (style.box.x > 0) {
        pango_layout_set_width(l, static_cast<int>(style.box.x * ppu * PANGO_SCALE));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    }
    SetMarkup(l, style.text);
    return layout;
}
}  // namespace

PaintedText PaintText(const TextStyle& style, float ppu) {
    Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    Context measure(cairo_create(scratch.get()));
    Layout layout = MakeLayout(measure.get(), style, ppu);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);

    float pad = style.outline.a > 0 ? std::ceil(std::max(1.f, style.fontSize * ppu * outlineOfLine)) + 1 : 1;
    float width = (style.box.x > 0 ? style.box.x * ppu : static_cast<float>(logical.width)) + 2 * pad;
    float height = std::max(style.box.y * ppu, static_cast<float>(logical.height)) + 2 * pad;
    if (float over = std::max(width, height) / maxPaintedPixels; over > 1) {
        return PaintText(style, ppu / over * 0.99f);
    }

    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                               static_cast<int>(std::ceil(height))));
    Context cr(cairo_create(surface.get()));
    pango_cairo_update_layout(cr.get(), layout.get());
    double top = (cairo_image_surface_get_height(surface.get()) - logical.height) / 2.0 - logical.y;
    double left = pad - (style.box.x > 0 ? 0 : logical.x);
    if (style.outline.a > 0) {
        cairo_move_to(cr.get(), left, top);
        pango_cairo_layout_path(cr.get(), layout.get());
        cairo_set_source_rgba(cr.get(), style.outline.r, style.outline.g, style.outline.b, style.outline.a);
        cairo_set_line_width(cr.get(), 2 * (pad - 1));
        cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr.get());
    }
    // The item's alpha fades the whole text; the style gives the colour outside colour tags.
    cairo_set_source_rgb(cr.get(), style.colour.r, style.colour.g, style.colour.b);
    cairo_move_to(cr.get(), left, top);
    pango_cairo_show_layout(cr.get(), layout.get());
    cairo_surface_flush(surface.get());
    return {surface.release(), ppu};
}
