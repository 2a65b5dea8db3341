// Banners, buttons, the slider, the pointer, the targeting arrow, ticks, particles and the
// glow behind offered and composed cards.
#include <cmath>
#include <numbers>

#include "scenes/art/Canvas.h"
#include "scenes/art/Motifs.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Shapes.h"
#include "脚本/UI/GlossaryCtrl.h"

namespace {
// Paints the HUD's pictures with cairo and registers them by name. RegisterHudPictures pairs each
// name with a size and, apart from one plain black picture, a painter that draws inside a box of
// that kind of size, s, with y growing downwards. The painters keep no state of their own: each
// lays a path, finishes it with a shared helper or a cairo fill, and moves on to the next layer.
// Order within a painter therefore matters, since later layers cover earlier ones.
constexpr double pi = std::numbers::pi;

// Filled in braces at registration, cloth first and motif second. The cloth colour does not reach
// the motif, which is drawn in its own default colour.
struct Banner {
    Rgb cloth;
    Motif ends;
};

void PaintBanner(cairo_t* cr, Vec2 s, Banner b) {
    // A ribbon with folded tails; the middle stays plain for the text laid over it.
    const double h = s.y * 0.66, top = (s.y - h) / 2 - s.y * 0.08, tail = s.x * 0.09;
    // The tails go first so that the body hides their inner ends: a tail reaches 1.6 tail widths
    // in, while the body starts at one. For the 4.6 by 1.4 banner, tail is 0.414, so a tail ends
    // at 0.662 and its last 0.248 lies under the cloth.
    for (double side : {-1.0, 1.0}) {
        double x0 = side < 0 ? 0.02 : s.x - 0.02, x1 = side < 0 ? tail * 1.6 : s.x - tail * 1.6;
        cairo_move_to(cr, x0, top + h * 0.35);
        cairo_line_to(cr, x1, top + h * 0.35);
        cairo_line_to(cr, x1, top + h * 1.25);
        cairo_line_to(cr, x0, top + h * 1.25);
        // The notch cuts inwards on both sides because side carries the sign, and 0.8 is halfway
        // between the tail's edges at 0.35 and 1.25.
        cairo_line_to(cr, x0 - side * tail * 0.6, top + h * 0.8);
        cairo_close_path(cr);
        Sticker(cr, Darker(b.cloth, 0.2), top, top + h * 1.3, s.y * 0.04);
    }
    RoundedRect(cr, tail, top, s.x - 2 * tail, h, h * 0.2);
    Sticker(cr, b.cloth, top, top + h, s.y * 0.045);
    // The highlight is inset by 0.25 h, more than the 0.2 h corner radius, so it stays on the
    // straight part of the top edge.
    cairo_move_to(cr, tail + h * 0.25, top + h * 0.14);
    cairo_line_to(cr, s.x - tail - h * 0.25, top + h * 0.14);
    Outline(cr, s.y * 0.02, palette::white, 0.45);
    // Each motif's centre is 0.55 h in from the body's end and its half size is 0.35 h, which
    // leaves 0.2 h of cloth beyond it.
    for (double side : {-1.0, 1.0})
        DrawMotif(cr, b.ends, s.x / 2 + side * (s.x / 2 - tail - h * 0.55), s.y / 2, h * 0.7);
}

void PaintPill(cairo_t* cr, Vec2 s, Rgb colour) {
    const double m = s.y * 0.08;
    RoundedRect(cr, m, m, s.x - 2 * m, s.y - 2.6 * m, (s.y - 2.6 * m) / 2);
    Sticker(cr, colour, m, s.y - m, s.y * 0.05);
    RoundedRect(cr, m + s.y * 0.22, m + s.y * 0.08, s.x - 2 * m - s.y * 0.44, s.y * 0.18, s.y * 0.09);
    SetColour(cr, palette::white, 0.35);
    cairo_fill(cr);
}

// A glossary note: warm paper on a soft rim, with a ribbon down its left edge.
void PaintGlossaryBox(cairo_t* cr, Vec2 s) {
    RoundedRect(cr, 0.05, 0.05, s.x - 0.1, s.y - 0.1, 0.22);
    Sticker(cr, Hex(0xf2c48a), 0.05, s.y - 0.05, 0.05);
    RoundedRect(cr, 0.14, 0.14, s.x - 0.28, s.y - 0.28, 0.16);
    FillSoft(cr, palette::paper, 0.14, s.y);
    // FillSoft leaves its path in place, as PaintParticleHeart relies on for its outline. Without
    // clearing it here, the ribbon's fill would tint the whole paper as well.
    cairo_new_path(cr);
    RoundedRect(cr, 0.14, 0.3, 0.09, s.y - 0.6, 0.04);
    SetColour(cr, Hex(0xe07a4a), 0.8);
    cairo_fill(cr);
}

void PaintEndTurn(cairo_t* cr, Vec2 s) {
    // Deep enough green for the white label; two dots frame it.
    PaintPill(cr, s, Hex(0x4fae62));
    // Both dots are placed by height, at the same distance from either end, so they stay inside
    // the rounded caps if the width changes.
    for (double x : {s.y * 0.32, s.x - s.y * 0.32}) {
        Ellipse(cr, x, s.y * 0.46, s.y * 0.08, s.y * 0.08);
        SetColour(cr, palette::white, 0.7);
        cairo_fill(cr);
    }
}

void PaintSliderTrack(cairo_t* cr, Vec2 s) {
    const double h = s.y * 0.5;
    RoundedRect(cr, 0.05, (s.y - h) / 2, s.x - 0.1, h, h / 2);
    Sticker(cr, Hex(0xf3d9bd), 0, s.y, s.y * 0.08);
    for (int i = 1; i < 10; ++i) {  // little notches, a ruler from the pencil case
        // The multiplication by a double comes before the division, so the tenths are not
        // truncated. On the 4 wide track notch 1 falls at 0.44 and notch 5 at 2.0; the ends, 0 and
        // 10, get none.
        double x = 0.05 + (s.x - 0.1) * i / 10;
        cairo_move_to(cr, x, s.y / 2 - h * 0.2);
        cairo_line_to(cr, x, s.y / 2 + h * 0.2);
        Outline(cr, s.y * 0.04, palette::woodDark, 0.4);
    }
}

void PaintSliderKnob(cairo_t* cr, Vec2 s) { DrawMotif(cr, Motif::heart, s.x / 2, s.y / 2, s.x * 0.95); }

void PaintSpark(cairo_t* cr, Vec2 s) {
    // The last stop is fully transparent at half the width, and cairo carries a gradient's end
    // stop on beyond its radius, so the rectangle filled below shows no corners.
    cairo_pattern_t* g = cairo_pattern_create_radial(s.x / 2, s.y / 2, 0, s.x / 2, s.y / 2, s.x / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.85, 0.4, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.3, 0);
    cairo_rectangle(cr, 0, 0, s.x, s.y);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the source, so the painter can drop its reference as
    // soon as the fill is done.
    cairo_pattern_destroy(g);
    SparklePath(cr, s.x / 2, s.y / 2, s.x * 0.8);
    SetColour(cr, palette::white);
    cairo_fill(cr);
}

void PaintGlow(cairo_t* cr, Vec2 s) {
    // Round, because it turns; strongest out where the card it sits behind ends, so that a
    // band of warm gold shows around the card on the pale panel and on the night sky alike.
    const double cx = s.x / 2, cy = s.y / 2, r = s.x / 2;
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.9, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(halo, 0.6, 1, 0.74, 0.2, 0.95);
    cairo_pattern_add_color_stop_rgba(halo, 0.82, 1, 0.64, 0.12, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.6, 0.1, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);

    constexpr int rays = 12;
    cairo_pattern_t* ray = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // Inside half the radius the first stop's colour carries on unchanged, so a ray is even up to
    // there and fades out only over the outer half.
    cairo_pattern_add_color_stop_rgba(ray, 0.5, 1, 0.97, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(ray, 1, 1, 0.85, 0.45, 0);
    for (int i = 0; i < rays; ++i) {
        // Rays are 30 degrees apart and half is 15 * 0.4 = 6 degrees, so each wedge spans 12
        // degrees with 18 of plain halo between. All twelve are gathered in one path and filled
        // once.
        const double a = 2 * pi * i / rays, half = pi / rays * 0.4;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - half, a + half);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
}

void PaintParticleHeart(cairo_t* cr, Vec2 s) {
    HeartPath(cr, s.x / 2, s.y / 2, s.x * 0.85);
    FillSoft(cr, Hex(0xff8fa3), 0, s.y);
    // Strokes the heart path that FillSoft has left in place, so no second HeartPath is needed.
    Outline(cr, s.x * 0.06, palette::white);
}

void PaintPointer(cairo_t* cr, Vec2 s) {
    // The tip sits at the picture's centre, where the input is.
    const double x = s.x / 2, y = s.y / 2, k = s.x * 0.42;
    // Offsets are in units of k, 0.42 of the width, and none is negative, so the whole arrow hangs
    // below and to the right of the tip. The lowest point, 1.05 k, is 0.441 of the width below
    // centre, still inside the picture.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + k * 0.95);
    cairo_line_to(cr, x + k * 0.26, y + k * 0.72);
    cairo_line_to(cr, x + k * 0.45, y + k * 1.05);
    cairo_line_to(cr, x + k * 0.6, y + k * 0.97);
    cairo_line_to(cr, x + k * 0.42, y + k * 0.65);
    cairo_line_to(cr, x + k * 0.75, y + k * 0.62);
    cairo_close_path(cr);
    Sticker(cr, palette::white, y, y + k, s.x * 0.035);
    HeartPath(cr, x + k * 0.22, y + k * 0.42, k * 0.26);
    SetColour(cr, palette::heartRed);
    cairo_fill(cr);
}

void PaintArrowNode(cairo_t* cr, Vec2 s) {
    Ellipse(cr, s.x / 2, s.y / 2, s.x * 0.36, s.y * 0.36);
    Sticker(cr, palette::gold, 0, s.y, s.x * 0.08);
    Gloss(cr, s.x * 0.4, s.y * 0.38, s.x * 0.1, s.y * 0.07, 0.7);
}

void PaintArrowHead(cairo_t* cr, Vec2 s) {
    // Points up (+y in the world) at rotation 0.
    cairo_move_to(cr, s.x / 2, s.y * 0.08);
    // The two halves mirror each other about s.x / 2: the third curve reverses the second and the
    // fourth reverses the first. Change a control point on one side and its partner at s.x minus
    // that x must follow.
    cairo_curve_to(cr, s.x * 0.7, s.y * 0.35, s.x * 0.85, s.y * 0.55, s.x * 0.92, s.y * 0.78);
    cairo_curve_to(cr, s.x * 0.7, s.y * 0.7, s.x * 0.6, s.y * 0.72, s.x / 2, s.y * 0.88);
    cairo_curve_to(cr, s.x * 0.4, s.y * 0.72, s.x * 0.3, s.y * 0.7, s.x * 0.08, s.y * 0.78);
    cairo_curve_to(cr, s.x * 0.15, s.y * 0.55, s.x * 0.3, s.y * 0.35, s.x / 2, s.y * 0.08);
    cairo_close_path(cr);
    Sticker(cr, Hex(0xff9a4a), 0, s.y, s.x * 0.06);
    HeartPath(cr, s.x / 2, s.y * 0.55, s.x * 0.26);
    SetColour(cr, palette::white);
    cairo_fill(cr);
}

// Strokes the same three points twice, the wide one first. Widths of 0.22 and 0.12 leave a rim of
// 0.05 s.x on either side of the green; in the other order the rim would cover it.
void PaintTick(cairo_t* cr, Vec2 s) {
    cairo_move_to(cr, s.x * 0.18, s.y * 0.52);
    cairo_line_to(cr, s.x * 0.42, s.y * 0.76);
    cairo_line_to(cr, s.x * 0.84, s.y * 0.22);
    Outline(cr, s.x * 0.22);
    cairo_move_to(cr, s.x * 0.18, s.y * 0.52);
    cairo_line_to(cr, s.x * 0.42, s.y * 0.76);
    cairo_line_to(cr, s.x * 0.84, s.y * 0.22);
    Outline(cr, s.x * 0.12, palette::leaf);
}

void PaintTickBox(cairo_t* cr, Vec2 s) {
    RoundedRect(cr, s.x * 0.1, s.y * 0.1, s.x * 0.8, s.y * 0.8, s.x * 0.18);
    Sticker(cr, palette::paper, 0, s.y, s.x * 0.07);
}
}  // namespace

void RegisterHudPictures() {
    AddPicture("banner.time", {2.4f, 0.8f}, [](cairo_t* cr, Vec2 s) {
        PaintBanner(cr, s, {Hex(0x5d6bc4), Motif::moon});
    });
    AddPicture("banner.day", {4.6f, 1.4f}, [](cairo_t* cr, Vec2 s) {
        PaintBanner(cr, s, {Hex(0xffa95a), Motif::sun});
    });
    AddPicture("button.endturn", {2.4f, 0.95f}, PaintEndTurn);
    AddPicture("button", {2.8f, 0.82f}, [](cairo_t* cr, Vec2 s) { PaintPill(cr, s, Hex(0xffb77a)); });
    // The desk event's options: long labels need a longer pill, not a stretched one.
    AddPicture("button.wide", {4.3f, 0.95f}, [](cairo_t* cr, Vec2 s) { PaintPill(cr, s, Hex(0xffb77a)); });
    AddPicture("button.small", {1.8f, 0.55f}, [](cairo_t* cr, Vec2 s) { PaintPill(cr, s, Hex(0xffd7a8)); });
    // Takes the size from the control, so the painted box follows any change made there; the
    // painter works from s and needs no edit.
    AddPicture("glossary.box", GlossaryCtrl::boxSize, PaintGlossaryBox);
    AddPicture("slider.track", {4, 0.35f}, PaintSliderTrack);
    AddPicture("slider.knob", {0.5f, 0.5f}, PaintSliderKnob);
    AddPicture("particle.spark", {0.4f, 0.4f}, PaintSpark);
    AddPicture("particle.heart", {0.4f, 0.4f}, PaintParticleHeart);
    AddPicture("glow", {1.8f, 1.8f}, PaintGlow);
    AddPicture("pointer", {0.5f, 0.5f}, PaintPointer);
    AddPlainPicture("fade", {21.4f, 12}, Colour::Black());
    AddPicture("lock.icon", {0.5f, 0.5f},
               [](cairo_t* cr, Vec2 s) { DrawMotif(cr, Motif::lock, s.x / 2, s.y / 2, s.x * 0.9); });
    AddPicture("arrow.node", {0.3f, 0.3f}, PaintArrowNode);
    AddPicture("arrow.head", {0.55f, 0.55f}, PaintArrowHead);
    AddPicture("tick", {0.5f, 0.5f}, PaintTick);
    AddPicture("tick.box", {0.55f, 0.55f}, PaintTickBox);
}
