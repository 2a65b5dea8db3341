// A table of looks and one face painter. Warm colours for the positive kinds, cool for
// the negative; the symbol in the corner tells a kind apart even at a glance.
#include "scenes/art/EmotionFaces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/Canvas.h"
#include "scenes/art/Motifs.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Shapes.h"

namespace {
// Draws round cartoon faces with cairo and registers one picture for each of the fifteen emotions.
// A constant table, indexed by the numeric value of emotionType, picks the colour, outline, eyes,
// mouth, brows, symbol and blush, and the helpers each turn one of those choices into strokes and
// fills. The painter works from the back forwards: body, shading, blush, eyes with brows, mouth,
// then the symbol. Sizes and offsets are fractions of the face radius, so a face keeps its
// proportions at any scale. Cairo's y axis points down, so a negative sine is the top of the face
// and arc angles grow clockwise.
constexpr double pi = std::numbers::pi;

enum class Body { round, burst, drop, spiky, puffy, melt, wobble };
enum class Eyes { dot, happy, star, sleepy, teary, glance, swirl, wide, down, tired, narrow, shaky, smug };
enum class Mouth {
    smile,
    open,
    grin,
    smirk,
    flat,
    frown,
    shout,
    wavy,
    small,
    gasp,
    pout,
    wobble,
    yawn,
    gritted,
    zigzag
};
enum class Brows { none, bold, angry, worried };

// One row of the table below. Rows are filled by position, so moving a field here means moving the
// same column in looks.
struct Look {
    Rgb colour;
    Body body;
    Eyes eyes;
    Mouth mouth;
    Brows brows;
    Motif symbol;
    bool blush;
};

// In emotionType order.
constexpr Look looks[] = {
    {Hex(0xffcf3f), Body::round, Eyes::happy, Mouth::open, Brows::none, Motif::heart, true},              // happy
    {Hex(0xff8d3a), Body::burst, Eyes::star, Mouth::open, Brows::none, Motif::sparkle, true},             // excited
    {Hex(0xf0574f), Body::round, Eyes::dot, Mouth::grin, Brows::bold, Motif::flame, false},               // brave
    {Hex(0xff8fb8), Body::round, Eyes::smug, Mouth::smirk, Brows::none, Motif::crown, true},              // proud
    {Hex(0xa4afbd), Body::melt, Eyes::sleepy, Mouth::flat, Brows::none, Motif::zzz, false},               // bored
    {Hex(0x5b8def), Body::drop, Eyes::teary, Mouth::frown, Brows::worried, Motif::cloud, false},          // sad
    {Hex(0x8c58d2), Body::spiky, Eyes::dot, Mouth::shout, Brows::angry, Motif::vein, false},              // angry
    {Hex(0x6fcdb4), Body::round, Eyes::glance, Mouth::wavy, Brows::worried, Motif::sweat, true},          // awkward
    {Hex(0xb3a5ec), Body::puffy, Eyes::swirl, Mouth::small, Brows::none, Motif::question, false},         // confused
    {Hex(0x8fdaf2), Body::wobble, Eyes::wide, Mouth::gasp, Brows::worried, Motif::exclaim, false},        // fear
    {Hex(0x4d5ea8), Body::round, Eyes::dot, Mouth::pout, Brows::worried, Motif::moon, false},             // loneliness
    {Hex(0x4fa387), Body::round, Eyes::down, Mouth::wobble, Brows::worried, Motif::ellipsis, true},       // guilty
    {Hex(0x88a39c), Body::melt, Eyes::tired, Mouth::yawn, Brows::none, Motif::battery, false},            // exhaustion
    {Hex(0x5c3a78), Body::round, Eyes::narrow, Mouth::gritted, Brows::angry, Motif::brokenHeart, false},  // hate
    {Hex(0x2d8c9a), Body::wobble, Eyes::shaky, Mouth::zigzag, Brows::worried, Motif::scribble, false},    // anxious
};
// The rows are found by casting the enum to an index, so a missing row would shift the looks after
// it. The assert catches a wrong count but not a wrong order.
static_assert(std::size(looks) == 15);

// Leaves a closed outline as the current path and paints nothing. It walks once round the circle
// in 96 straight steps and scales the radius by k at each angle. The multipliers of a are whole
// numbers, so the last point meets the first without a jump.
void BodyPath(cairo_t* cr, Body body, double x, double y, double r) {
    cairo_new_path(cr);
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        double a = i * 2 * pi / steps, k = 1;
        switch (body) {
            case Body::round: break;
            // Eight soft rays, with the radius swinging between 0.93r and 1.07r.
            case Body::burst: k = 1 + 0.07 * std::cos(8 * a); break;
            // The sixth power flattens the wave except near its peaks, which leaves ten narrow
            // spikes. The radius runs from 0.97r between spikes up to 1.06r at a tip.
            case Body::spiky: k = 1 + 0.09 * std::pow(std::abs(std::cos(5 * a + pi / 2)), 6) - 0.03; break;
            // The absolute value gives eight rounded lobes with a sharp crease wherever the sine
            // crosses zero.
            case Body::puffy: k = 1 + 0.05 * std::abs(std::sin(4 * a)); break;
            case Body::wobble: k = 1 + 0.035 * std::sin(7 * a) + 0.02 * std::sin(11 * a); break;
            // Only the upper half is stretched, since max drops the positive sines. The fifth
            // power keeps the rise close to the top, where k reaches 1.22.
            case Body::drop: k = 1 + 0.22 * std::pow(std::max(0.0, -std::sin(a)), 5); break;
            case Body::melt:
                // The lower half sags by up to 8 percent, and the last term makes the edge uneven.
                k = 1 + (std::sin(a) > 0 ? 0.08 * std::sin(a) : 0) + 0.03 * std::sin(a) * std::cos(3 * a);
                break;
        }
        // Melt is also squashed to 0.92 in height. At the very bottom that gives 1.08 * 0.92,
        // about 0.99r, while the top sinks to 0.92r, so the body seems to slump without growing
        // downwards.
        double px = x + std::cos(a) * r * k, py = y + std::sin(a) * r * k * (body == Body::melt ? 0.92 : 1);
        // Pulls the sides in towards the tip. At 45 degrees above the middle the sine is -0.707,
        // so the width is multiplied by 1 - 0.3 * 0.354, about 0.89.
        if (body == Body::drop && std::sin(a) < 0) px = x + std::cos(a) * r * (1 - 0.3 * std::pow(-std::sin(a), 3));
        cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

/// The white of an eye, outlined `lineWidth` wide.
void EyeWhite(cairo_t* cr, double x, double y, double rx, double ry, double lineWidth) {
    Ellipse(cr, x, y, rx, ry);
    SetColour(cr, palette::white);
    // The path has to survive the fill, because the outline traces the same ellipse.
    cairo_fill_preserve(cr);
    Outline(cr, lineWidth);
}

void Pupil(cairo_t* cr, double x, double y, double rx, double ry) {
    Ellipse(cr, x, y, rx, ry);
    SetColour(cr, palette::ink);
    cairo_fill(cr);
}

// Draws one eye centred on x, y. side is -1 for the eye on the left of the picture and +1 for the
// right one; shapes multiplied by it are mirrored, the others look the same on both sides.
void Eye(cairo_t* cr, Eyes eyes, double x, double y, double r, double side) {
    const double lw = r * 0.09, e = r * 0.13;
    switch (eyes) {
        case Eyes::dot:
            Pupil(cr, x, y, e, e * 1.25);
            Gloss(cr, x - e * 0.3, y - e * 0.45, e * 0.32, e * 0.32, 0.9);
            break;
        case Eyes::happy:
            // The arc passes over the top, giving an upward arch. cairo_arc draws a line from any
            // current point to its start, so the path must be empty here.
            cairo_arc(cr, x, y + e * 0.5, e * 1.1, pi * 1.1, pi * 1.9);
            Outline(cr, lw * 1.2);
            break;
        case Eyes::star:
            StarPath(cr, x, y, e * 1.6, e * 0.75, 5);
            SetColour(cr, palette::white);
            cairo_fill_preserve(cr);
            Outline(cr, lw * 0.8);
            break;
        case Eyes::sleepy:
            cairo_move_to(cr, x - e * 1.2, y);
            cairo_line_to(cr, x + e * 1.2, y);
            Outline(cr, lw * 1.1);
            // Half an iris hanging under the lid line. The arc runs through the bottom, and the
            // fill closes it with a straight chord.
            cairo_arc(cr, x, y, e * 0.9, 0.15 * pi, 0.85 * pi);
            SetColour(cr, palette::ink);
            cairo_fill(cr);
            break;
        case Eyes::teary:
            Pupil(cr, x, y, e, e * 1.2);
            Gloss(cr, x - e * 0.3, y - e * 0.45, e * 0.32, e * 0.32, 0.9);
            // The tear sits below the eye and a little towards the outside of the face.
            DrawMotif(cr, Motif::drop, x + side * e * 0.6, y + e * 2.3, e * 1.5);
            break;
        case Eyes::glance:
            EyeWhite(cr, x, y, e * 1.3, e * 1.3, lw * 0.7);
            // The shift ignores side, so both pupils look the same way. Its far edge is at 1.2e,
            // inside the white's 1.3e.
            Pupil(cr, x + e * 0.6, y + e * 0.1, e * 0.6, e * 0.7);
            break;
        case Eyes::swirl:
            cairo_move_to(cr, x, y);
            for (int i = 0; i < 40; ++i) {
                // Two full turns while the radius grows from 0 to 1.4e. side reverses the turning,
                // so the two spirals mirror each other.
                double t = i / 39.0, a = t * 4 * pi * side;
                cairo_line_to(cr, x + std::cos(a) * e * 1.4 * t, y + std::sin(a) * e * 1.4 * t);
            }
            Outline(cr, lw * 0.8);
            break;
        case Eyes::wide:
            EyeWhite(cr, x, y, e * 1.4, e * 1.6, lw * 0.8);
            Pupil(cr, x, y + e * 0.1, e * 0.42, e * 0.42);
            break;
        case Eyes::down:
            // The negative arc runs through the bottom, which makes a cup instead of the happy
            // eye's arch.
            cairo_arc_negative(cr, x, y - e * 0.2, e * 1.0, pi * 0.9, pi * 0.1);
            Outline(cr, lw * 1.1);
            break;
        case Eyes::tired:
            // A chevron whose point faces away from the nose, so the pair reads as < >.
            cairo_move_to(cr, x - side * e * 1.1, y - e * 0.9);
            cairo_line_to(cr, x + side * e * 0.9, y);
            cairo_line_to(cr, x - side * e * 1.1, y + e * 0.9);
            Outline(cr, lw * 1.1);
            break;
        case Eyes::narrow:
            cairo_move_to(cr, x - e * 1.2, y - side * e * 0.25);
            cairo_line_to(cr, x + e * 1.2, y + side * e * 0.25);
            Outline(cr, lw * 1.6);
            break;
        case Eyes::shaky:
            EyeWhite(cr, x, y, e * 1.45, e * 1.45, lw * 0.7);
            Pupil(cr, x, y, e * 0.3, e * 0.3);
            // A short tremor line outside the white, at the upper left of both eyes.
            cairo_arc(cr, x, y, e * 1.9, pi * 1.05, pi * 1.45);
            Outline(cr, lw * 0.6);
            break;
        case Eyes::smug:
            cairo_arc_negative(cr, x, y - e * 0.6, e * 1.1, pi * 0.85, pi * 0.15);
            Outline(cr, lw * 1.2);
            cairo_move_to(cr, x + side * e * 0.9, y - e * 0.15);
            cairo_line_to(cr, x + side * e * 1.5, y - e * 0.6);
            Outline(cr, lw * 0.8);
            break;
    }
}

// Draws one brow as a straight stroke, tilted by moving its ends in opposite directions. With r =
// 100, w is 16, so the left angry brow has its outer end 9.6 above y and its inner end 9.6 below.
void Brow(cairo_t* cr, Brows brows, double x, double y, double r, double side) {
    const double w = r * 0.16, lw = r * 0.08;
    switch (brows) {
        case Brows::none: return;
        case Brows::bold:  // slanting in, but calm: determination
            cairo_move_to(cr, x - w, y + w * 0.3 * side);
            cairo_line_to(cr, x + w, y - w * 0.3 * side);
            Outline(cr, lw * 1.4);
            break;
        case Brows::angry:
            cairo_move_to(cr, x - w, y + w * 0.6 * side);
            cairo_line_to(cr, x + w, y - w * 0.6 * side);
            Outline(cr, lw * 1.5);
            break;
        case Brows::worried:
            // The signs are the reverse of the angry brow's, so the inner ends rise.
            cairo_move_to(cr, x - w, y - w * 0.45 * side);
            cairo_line_to(cr, x + w, y + w * 0.45 * side);
            Outline(cr, lw);
            break;
    }
}

void MouthShape(cairo_t* cr, Mouth mouth, double x, double y, double r) {
    const double m = r * 0.22, lw = r * 0.09;
    // Fills the current path and then outlines it, so the ink lies over the edge of the fill. The
    // shape must be complete before the call.
    auto filled = [&](Rgb inside) {
        SetColour(cr, inside);
        cairo_fill_preserve(cr);
        Outline(cr, lw);
    };
    switch (mouth) {
        case Mouth::smile:
            cairo_arc_negative(cr, x, y - m * 0.6, m, pi * 0.85, pi * 0.15);
            Outline(cr, lw);
            break;
        case Mouth::open:
            cairo_move_to(cr, x - m * 1.1, y - m * 0.3);
            cairo_curve_to(cr, x - m * 0.9, y + m * 1.2, x + m * 0.9, y + m * 1.2, x + m * 1.1, y - m * 0.3);
            cairo_close_path(cr);
            filled(Hex(0x8a3b46));
            Ellipse(cr, x, y + m * 0.45, m * 0.45, m * 0.25);
            SetColour(cr, Hex(0xff8a96));
            cairo_fill(cr);
            break;
        case Mouth::grin:
            cairo_move_to(cr, x - m * 1.2, y - m * 0.3);
            cairo_curve_to(cr, x - m * 0.8, y + m * 0.9, x + m * 0.8, y + m * 0.9, x + m * 1.2, y - m * 0.3);
            cairo_close_path(cr);
            filled(palette::white);
            cairo_move_to(cr, x - m * 1.05, y);
            cairo_line_to(cr, x + m * 1.05, y);
            Outline(cr, lw * 0.6);
            break;
        case Mouth::smirk:
            cairo_move_to(cr, x - m * 0.9, y);
            cairo_curve_to(cr, x - m * 0.2, y + m * 0.5, x + m * 0.5, y + m * 0.3, x + m * 1.0, y - m * 0.5);
            Outline(cr, lw);
            break;
        case Mouth::flat:
            cairo_move_to(cr, x - m * 0.8, y + m * 0.1);
            cairo_line_to(cr, x + m * 0.8, y + m * 0.1);
            Outline(cr, lw);
            break;
        case Mouth::frown:
            cairo_arc(cr, x, y + m * 0.9, m * 0.9, pi * 1.15, pi * 1.85);
            Outline(cr, lw);
            break;
        case Mouth::shout:
            cairo_move_to(cr, x - m * 1.1, y + m * 0.6);
            cairo_line_to(cr, x - m * 0.7, y - m * 0.35);
            cairo_line_to(cr, x + m * 0.7, y - m * 0.35);
            cairo_line_to(cr, x + m * 1.1, y + m * 0.6);
            cairo_close_path(cr);
            filled(Hex(0x5a2a4a));
            // Two teeth hanging just under the upper lip. They are left open because a fill closes
            // each triangle by itself.
            cairo_move_to(cr, x - m * 0.6, y - m * 0.3);
            cairo_line_to(cr, x - m * 0.4, y);
            cairo_line_to(cr, x - m * 0.2, y - m * 0.3);
            cairo_move_to(cr, x + m * 0.2, y - m * 0.3);
            cairo_line_to(cr, x + m * 0.4, y);
            cairo_line_to(cr, x + m * 0.6, y - m * 0.3);
            SetColour(cr, palette::white);
            cairo_fill(cr);
            break;
        case Mouth::wavy:
            cairo_move_to(cr, x - m * 1.0, y);
            for (int i = 1; i <= 20; ++i) {
                double t = i / 20.0;
                // One and a half waves across a width of 2m. The sine is zero at both ends, so the
                // line starts and stops at height y.
                cairo_line_to(cr, x - m + 2 * m * t, y + std::sin(t * 3 * pi) * m * 0.25);
            }
            Outline(cr, lw);
            break;
        case Mouth::small:
            Ellipse(cr, x + m * 0.4, y + m * 0.1, m * 0.3, m * 0.3);
            filled(Hex(0x6a3b56));
            break;
        case Mouth::gasp:
            Ellipse(cr, x, y + m * 0.2, m * 0.45, m * 0.65);
            filled(Hex(0x3a4a6a));
            break;
        case Mouth::pout:
            cairo_arc(cr, x, y + m * 0.6, m * 0.5, pi * 1.2, pi * 1.8);
            Outline(cr, lw);
            break;
        case Mouth::wobble:
            cairo_move_to(cr, x - m * 0.7, y + m * 0.2);
            // The control points on either side of the middle are mirrored through it, so the two
            // curves join without a kink.
            cairo_curve_to(cr, x - m * 0.35, y - m * 0.25, x - m * 0.1, y + m * 0.35, x, y);
            cairo_curve_to(cr, x + m * 0.1, y - m * 0.35, x + m * 0.35, y + m * 0.25, x + m * 0.7, y + m * 0.2);
            Outline(cr, lw);
            break;
        case Mouth::yawn:
            Ellipse(cr, x, y + m * 0.3, m * 0.7, m * 0.5);
            filled(Hex(0x4a3a4a));
            break;
        case Mouth::gritted:
            RoundedRect(cr, x - m * 1.0, y - m * 0.3, m * 2.0, m * 0.75, m * 0.25);
            filled(palette::white);
            // Three upright gaps and one level line make eight teeth. They gather in one path and
            // share the single thin stroke below.
            for (double dx : {-0.5, 0.0, 0.5}) {
                cairo_move_to(cr, x + dx * m, y - m * 0.3);
                cairo_line_to(cr, x + dx * m, y + m * 0.45);
            }
            cairo_move_to(cr, x - m, y + m * 0.08);
            cairo_line_to(cr, x + m, y + m * 0.08);
            Outline(cr, lw * 0.5);
            break;
        case Mouth::zigzag:
            cairo_move_to(cr, x - m * 1.0, y + m * 0.2);
            // Six steps of m / 3 lead from x - m to x + m. Odd points go up and even ones down, so
            // the line ends at the height where it began.
            for (int i = 1; i <= 6; ++i) cairo_line_to(cr, x - m + i * m / 3, y + (i % 2 ? -m * 0.2 : m * 0.2));
            Outline(cr, lw);
            break;
    }
}
}  // namespace

// Paints a face of radius r centred on x, y. kind indexes the table directly, so it must be one of
// the fifteen values. The symbol reaches beyond the radius, so callers need spare room at the
// upper right.
void PaintEmotionFace(cairo_t* cr, emotionType kind, double x, double y, double r) {
    const Look& look = looks[static_cast<int>(kind)];
    cairo_save(cr);
    BodyPath(cr, look.body, x, y, r);
    Sticker(cr, look.colour, y - r, y + r * 1.1, r * 0.08);
    Gloss(cr, x - r * 0.42, y - r * 0.5, r * 0.22, r * 0.13, 0.5);
    Ellipse(cr, x + r * 0.15, y + r * 0.75, r * 0.5, r * 0.12);  // a soft under-light keeps the body round
    SetColour(cr, Darker(look.colour, 0.15), 0.25);
    cairo_fill(cr);

    const double eyeY = y - r * 0.08, eyeDx = r * 0.36;
    if (look.blush)
        for (double side : {-1.0, 1.0}) {
            Ellipse(cr, x + side * r * 0.56, y + r * 0.2, r * 0.15, r * 0.09);
            SetColour(cr, palette::blush, 0.75);
            cairo_fill(cr);
        }
    for (double side : {-1.0, 1.0}) {
        Eye(cr, look.eyes, x + side * eyeDx, eyeY, r, side);
        Brow(cr, look.brows, x + side * eyeDx, eyeY - r * 0.3, r, side);
    }
    MouthShape(cr, look.mouth, x, y + r * 0.36, r);
    // Painted last so that no part of the face covers it. The offset puts it about 1.10r from the
    // centre, just past a round body's edge.
    DrawMotif(cr, look.symbol, x + r * 0.78, y - r * 0.78, r * 0.62);
    cairo_restore(cr);
}

// The loop bound has to match the table's length. A new emotion needs a row, a new count in the
// assert and a new bound here.
void RegisterEmotionPictures() {
    for (int k = 0; k < 15; ++k) {
        auto kind = static_cast<emotionType>(k);
        // The face sits left of and below the middle: 0.15 of the width stays free on the right
        // against 0.09 on the left, which makes room for the symbol. kind is captured by value
        // because the painter outlives this loop.
        AddPicture("emotion." + std::string(EnumNames(kind)[k]), {1.4f, 1.4f},
                   [kind](cairo_t* cr, Vec2 s) { PaintEmotionFace(cr, kind, s.x * 0.47, s.y * 0.53, s.x * 0.38); });
    }
}
