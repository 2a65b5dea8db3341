// Metrics hinting is off so that a text wraps at the same words at every scale. Word wrap
// breaks English only between words and Chinese between characters; the last two letters of
// each paragraph are joined (a zero-width word joiner), so a paragraph never ends on a line
// of one character, and punctuation already never starts a line.
#include "platform/draw/TextLayout.h"

#include <pango/pangofc-fontmap.h>

#include <cctype>
#include <cmath>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/draw/Ladder.h"
#include "platform/draw/RichText.h"

namespace {
// Emoji come through fontconfig's fallback: naming the emoji font here would let it take
// bold digits, which it also has.
constexpr const char* fontFamilies = "Sans, WenQuanYi Micro Hei";
constexpr float slackPixels = 0.5f;  // rounding of the extents, not overflow
// Below this line height a text is a blur (a card flying in from the pile) and the pixels'
// rounding alone decides whether it fits: its cut is no fault worth a warning.
constexpr float readablePixels = 8;

using Font = Owned<PangoFontDescription, pango_font_description_free>;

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
    // Glyphs at their exact advances, so a line's width grows with the size as its box does:
    // set on whole pixels, a text that fits its box at one size was cut at some sizes near it.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_destroy(options);
}

// Em size per line height of our fonts, so that a text's font size is its line height.
// Measured on a laid-out line, since the fallback fonts of a line set its height.
double EmPerLine(PangoContext* context) {
    static const double ratio = [&] {
        constexpr double probeSize = 1000;
        Font probe = MakeFont(false, probeSize);
        PangoLayoutPtr line(pango_layout_new(context));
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

// One code point of UTF-8 at `at`, and its length.
char32_t Decode(const std::string& s, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (at + length > s.size()) length = 1;
    if (length == 1) return lead;
    char32_t c = lead & (0x3f >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3f);
    return c;
}

bool IsIdeograph(char32_t c) {
    return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0x3040 && c <= 0x30ff);
}

bool IsLetter(char32_t c) {
    if (IsIdeograph(c)) return true;
    return c < 0x80 ? std::isalnum(static_cast<int>(c)) != 0 : c >= 0x00c0 && c < 0x2000;
}

// Joins the last two letters of every paragraph whose last letter is Chinese, in Pango
// markup (tags and entities are skipped, never split).
std::string JoinLastPair(const std::string& markup) {
    std::vector<std::size_t> insertAt;  // byte offsets in markup, before a paragraph's last letter
    std::size_t last = std::string::npos;
    bool paired = false, lastIsIdeograph = false, spaced = false;
    auto endParagraph = [&] {
        if (paired && lastIsIdeograph) insertAt.push_back(last);
        last = std::string::npos;
        paired = lastIsIdeograph = spaced = false;
    };
    for (std::size_t i = 0; i < markup.size();) {
        std::size_t length = 1;
        if (markup[i] == '<' || markup[i] == '&') {
            std::size_t close = markup.find(markup[i] == '<' ? '>' : ';', i);
            length = close == std::string::npos ? markup.size() - i : close - i + 1;
            if (markup[i] == '&') spaced = true;  // an escaped sign, never a letter
        } else if (markup[i] == '\n') {
            endParagraph();
        } else if (char32_t c = Decode(markup, i, length); IsLetter(c)) {
            paired = last != std::string::npos && !spaced;
            last = i;
            lastIsIdeograph = IsIdeograph(c);
            spaced = false;
        } else if (c == U' ' || c == U'\t') {
            spaced = true;
        }
        i += length;
    }
    endParagraph();
    std::string out;
    std::size_t from = 0;
    for (std::size_t at : insertAt) {
        out.append(markup, from, at - from);
        out += "\u2060";
        from = at;
    }
    out.append(markup, from, std::string::npos);
    return out;
}

void SetMarkup(PangoLayout* layout, const std::string& rich) {
    std::string markup = JoinLastPair(RichTextToMarkup(rich));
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

PangoLayoutPtr MakeLayout(cairo_t* cr, const TextStyle& style, float linePixels, float ppu) {
    PangoLayoutPtr layout(pango_cairo_create_layout(cr));
    PangoLayout* l = layout.get();
    SetFontOptions(pango_layout_get_context(l));
    pango_layout_context_changed(l);
    Font font = MakeFont(style.bold, linePixels * EmPerLine(pango_layout_get_context(l)));
    pango_layout_set_font_description(l, font.get());
    pango_layout_set_alignment(l, ToPango(style.align));
    if (style.box.x > 0) {
        pango_layout_set_width(l, static_cast<int>(style.box.x * ppu * PANGO_SCALE));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD);
    }
    SetMarkup(l, style.text);
    return layout;
}

// Every line within the box's width (an overlong word overflows word wrap) and all of them
// within its height.
bool Inside(PangoLayout* layout, const TextStyle& style, float ppu) {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    if (style.box.y > 0 && logical.height > style.box.y * ppu + slackPixels) return false;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    bool inside = true;
    do {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(iter, nullptr, &line);
        inside = inside && line.width / static_cast<float>(PANGO_SCALE) <= style.box.x * ppu + slackPixels;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return inside;
}

// Once per text, so that a text redrawn every frame does not flood the log. Texts are also
// painted aside, on another thread.
void WarnCut(const std::string& text) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    std::lock_guard lock(mutex);
    if (warned.insert(text).second) Log::Warning("text cut to fit its box: " + text);
}
}  // namespace

void ForgetFontCaches() {
    // Pango keeps a font map, and its caches, for each thread that lays out text.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(map));
}

FittedText FitText(cairo_t* cr, const TextStyle& style, float ppu) {
    FittedText fitted;
    // Line heights in pixels, each on the ladder.
    float line = Ladder::LinePixels(style.fontSize * ppu);
    const float floor = std::min(line, Ladder::LinePixels(style.fontSize * std::min(1.f, style.minScale) * ppu));
    fitted.layout = MakeLayout(cr, style, line, ppu);
    if (style.box.x > 0) {
        while (!Inside(fitted.layout.get(), style, ppu)) {
            if (line <= floor) {
                fitted.fits = false;
                break;
            }
            line = std::max(floor, Ladder::SmallerLine(line));
            fitted.layout = MakeLayout(cr, style, line, ppu);
        }
    }
    fitted.fontSize = line / ppu;
    if (!fitted.fits) {
        // At the floor: break a word too long for a line, and end with an ellipsis.
        pango_layout_set_wrap(fitted.layout.get(), PANGO_WRAP_WORD_CHAR);
        if (style.box.y > 0) {
            pango_layout_set_height(fitted.layout.get(), static_cast<int>(style.box.y * ppu * PANGO_SCALE));
            pango_layout_set_ellipsize(fitted.layout.get(), PANGO_ELLIPSIZE_END);
        }
        if (floor >= readablePixels) WarnCut(style.text);
    }
    fitted.lines = pango_layout_get_line_count(fitted.layout.get());
    return fitted;
}

std::vector<std::string> LineTexts(PangoLayout* layout) {
    std::vector<std::string> lines;
    const char* text = pango_layout_get_text(layout);
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        std::string s(text + line->start_index, static_cast<std::size_t>(line->length));
        for (std::size_t at; (at = s.find("\u2060")) != std::string::npos;) s.erase(at, 3);
        while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
        lines.push_back(std::move(s));
    }
    return lines;
}
