// The motif painters: one short recipe per symbol, all in the sticker finish.
#include "scenes/art/Motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenes/art/Shapes.h"

namespace {
// Draws each symbol from cairo paths scaled to a box centred on (x, y), and supplies the colour a
// symbol has by default. The header's short DrawMotif asks MotifColour for that colour and passes
// it to the full DrawMotif, which picks a recipe by enum value. A recipe lays a path, finishes it,
// then adds details on top, so steps run from back to front. Nothing is kept between calls, and
// the context's saved state is restored at the end, so a recipe may move or turn the axes freely.
constexpr double pi = std::numbers::pi;
constexpr double cloudPuffs[][3] = {{-0.45, 0.1, 0.42}, {0.05, -0.2, 0.55}, {0.5, 0.12, 0.4}};

// Adds to the current path before stroking, so earlier shapes must already be painted and cleared
// or they would be stroked too.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c = palette::ink) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Outline(cr, w, c);
}

void Glyph(cairo_t* cr, const char* text, double cx, double cy, double s, Rgb c) {
    // A lettered symbol gets a pale halo so it reads on any background.
    for (int i = 0; i < 8; ++i) {
        // Eight white copies, 45 degrees apart and shifted by 0.06 of the letter size, merge into
        // the halo. The coloured letter has to come last to lie on top of them.
        double a = i * pi / 4;
        Lettering(cr, text, s, cx + std::cos(a) * s * 0.06, cy + std::sin(a) * s * 0.06, palette::white);
    }
    Lettering(cr, text, s, cx, cy, c);
}
}  // namespace

Rgb MotifColour(Motif m) {
    // Lists each enumerator and has no default, so a compiler that checks enum switches can point
    // out a new motif left without a colour. The ink return below serves only values outside the
    // enum.
    switch (m) {
        case Motif::heart: return palette::heartRed;
        case Motif::star:
        case Motif::crown:
        case Motif::sun: return palette::gold;
        case Motif::sparkle: return Hex(0xffe27a);
        case Motif::bolt: return Hex(0x6f8cff);
        case Motif::shield: return Hex(0xf08a5d);
        case Motif::clock: return palette::paper;
        case Motif::book: return Hex(0x6bb3e0);
        case Motif::lock: return Hex(0x8a93a8);
        case Motif::card: return palette::paper;
        case Motif::energy: return palette::energy;
        case Motif::burst: return Hex(0xff8a3d);
        case Motif::plus: return palette::leaf;
        case Motif::dice: return palette::white;
        case Motif::bone: return Hex(0xf3ecdf);
        case Motif::flame: return Hex(0xff7a3d);
        case Motif::zzz: return Hex(0x7d8fb3);
        case Motif::drop:
        case Motif::sweat: return Hex(0x7cc3f5);
        case Motif::vein: return Hex(0xe0435a);
        case Motif::question: return Hex(0x8a6fd6);
        case Motif::exclaim: return Hex(0x3f7fd8);
        case Motif::moon: return Hex(0xf5e6a3);
        case Motif::ellipsis: return Hex(0x5a7a6e);
        case Motif::battery: return Hex(0xe86a5a);
        case Motif::brokenHeart: return Hex(0x6c4a86);
        case Motif::scribble: return Hex(0x1f5f6a);
        case Motif::cloud: return Hex(0xe3ebf5);
        case Motif::note: return Hex(0xb06fd6);
        case Motif::flower: return Hex(0xff9ec2);
    }
    return palette::ink;
}

void DrawMotif(cairo_t* cr, Motif m, double x, double y, double s, Rgb c) {
    // Line width grows with the symbol up to size 1 and then stays put: size 0.5 gives 0.035,
    // while size 2 still gives 0.07. Recipes measure from the half size h, and top and bottom are
    // the box's edges.
    const double lw = std::min(s * 0.07, 0.07), h = s / 2, top = y - h, bottom = y + h;
    cairo_save(cr);
    // cairo_save does not cover the current path, so anything the caller left unfinished is
    // dropped here; otherwise the first recipe step would paint it too.
    cairo_new_path(cr);
    switch (m) {
        case Motif::heart:
            HeartPath(cr, x, y, s * 0.95);
            Sticker(cr, c, top, bottom, lw);
            Gloss(cr, x - s * 0.22, y - s * 0.2, s * 0.1, s * 0.07);
            break;
        case Motif::star:
            StarPath(cr, x, y + s * 0.04, h, h * 0.48, 5);
            Sticker(cr, c, top, bottom, lw);
            Gloss(cr, x - s * 0.1, y - s * 0.12, s * 0.07, s * 0.05);
            break;
        case Motif::sparkle:
            SparklePath(cr, x, y, s);
            Sticker(cr, c, top, bottom, lw * 0.8);
            break;
        case Motif::bolt:
            BoltPath(cr, x, y, s);
            Sticker(cr, c, top, bottom, lw);
            break;
        case Motif::shield:
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + h * 0.5, y - h * 0.8, x + h * 0.8, y - h * 0.75, x + h * 0.85, y - h * 0.7);
            cairo_curve_to(cr, x + h * 0.9, y + h * 0.2, x + h * 0.5, y + h * 0.75, x, bottom);
            cairo_curve_to(cr, x - h * 0.5, y + h * 0.75, x - h * 0.9, y + h * 0.2, x - h * 0.85, y - h * 0.7);
            cairo_curve_to(cr, x - h * 0.8, y - h * 0.75, x - h * 0.5, y - h * 0.8, x, top);
            cairo_close_path(cr);
            Sticker(cr, c, top, bottom, lw);
            // The badge keeps its gold whatever c is. The fill preserves the path so that the
            // outline can follow the same star.
            StarPath(cr, x, y, h * 0.42, h * 0.2, 5);
            SetColour(cr, palette::gold);
            cairo_fill_preserve(cr);
            Outline(cr, lw * 0.6);
            break;
        case Motif::clock:
            Ellipse(cr, x, y, h * 0.92, h * 0.92);
            Sticker(cr, c, top, bottom, lw);
            // Steps of three out of twelve give marks at 0, 90, 180 and 270 degrees only. They run
            // from 0.68 h to 0.78 h, inside the 0.92 h face.
            for (int i = 0; i < 12; i += 3) {
                double a = i * pi / 6;
                Line(cr, x + std::cos(a) * h * 0.68, y + std::sin(a) * h * 0.68, x + std::cos(a) * h * 0.78,
                     y + std::sin(a) * h * 0.78, lw * 0.7);
            }
            Line(cr, x, y, x, y - h * 0.55, lw);
            Line(cr, x, y, x + h * 0.4, y + h * 0.12, lw);
            break;
        case Motif::book:
            // One closed outline for both pages, traced from the top of the spine round the left
            // page, along the bottom and back over the right page. The spine is a separate line
            // drawn afterwards.
            cairo_move_to(cr, x, y - h * 0.55);
            cairo_curve_to(cr, x - h * 0.4, y - h * 0.8, x - h * 0.8, y - h * 0.75, x - h * 0.95, y - h * 0.6);
            cairo_line_to(cr, x - h * 0.95, y + h * 0.7);
            cairo_curve_to(cr, x - h * 0.7, y + h * 0.55, x - h * 0.3, y + h * 0.6, x, y + h * 0.8);
            cairo_curve_to(cr, x + h * 0.3, y + h * 0.6, x + h * 0.7, y + h * 0.55, x + h * 0.95, y + h * 0.7);
            cairo_line_to(cr, x + h * 0.95, y - h * 0.6);
            cairo_curve_to(cr, x + h * 0.8, y - h * 0.75, x + h * 0.4, y - h * 0.8, x, y - h * 0.55);
            cairo_close_path(cr);
            Sticker(cr, c, top, bottom, lw);
            Line(cr, x, y - h * 0.5, x, y + h * 0.72, lw * 0.7);
            for (int i = 0; i < 3; ++i) {
                // Text rows fall at -0.3 h, -0.02 h and 0.26 h from the centre, mirrored on both
                // pages.
                double ly = y - h * 0.3 + i * h * 0.28;
                Line(cr, x - h * 0.72, ly, x - h * 0.22, ly, lw * 0.5, palette::white);
                Line(cr, x + h * 0.22, ly, x + h * 0.72, ly, lw * 0.5, palette::white);
            }
            break;
        case Motif::lock:
            // With y growing downwards, pi to 2 pi is the upper half of the circle. The shackle is
            // stroked at 2.2 lw and again at 1.0 lw, which leaves a dark rim of 0.6 lw on either
            // side.
            cairo_arc(cr, x, y - h * 0.15, h * 0.45, pi, 2 * pi);
            Outline(cr, lw * 2.2);
            cairo_arc(cr, x, y - h * 0.15, h * 0.45, pi, 2 * pi);
            Outline(cr, lw * 1.0, Lighter(c, 0.4));
            // The body comes after the shackle and starts at -0.2 h, above the shackle's ends at
            // -0.15 h, so it hides them. It is always gold; c tints only the shackle.
            RoundedRect(cr, x - h * 0.75, y - h * 0.2, h * 1.5, h * 1.15, h * 0.22);
            Sticker(cr, palette::gold, y - h * 0.2, bottom, lw);
            Ellipse(cr, x, y + h * 0.25, h * 0.14, h * 0.14);
            SetColour(cr, palette::ink);
            cairo_fill(cr);
            Line(cr, x, y + h * 0.3, x, y + h * 0.55, lw);
            break;
        case Motif::card:
            // Moves the origin to the centre before turning, so the card tilts about its own
            // middle, roughly 8.6 degrees anticlockwise. From here on coordinates are relative to
            // the centre, which is why Sticker gets -h and h instead of top and bottom. The final
            // restore undoes both changes.
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.15);
            RoundedRect(cr, -h * 0.62, -h * 0.88, h * 1.24, h * 1.76, h * 0.18);
            Sticker(cr, c, -h, h, lw);
            RoundedRect(cr, -h * 0.44, -h * 0.66, h * 0.88, h * 0.7, h * 0.1);
            SetColour(cr, Hex(0xffd3a6));
            cairo_fill(cr);
            HeartPath(cr, 0, -h * 0.32, h * 0.42);
            SetColour(cr, palette::heartRed);
            cairo_fill(cr);
            Line(cr, -h * 0.35, h * 0.28, h * 0.35, h * 0.28, lw * 0.6, Lighter(palette::ink, 0.4));
            Line(cr, -h * 0.35, h * 0.5, h * 0.2, h * 0.5, lw * 0.6, Lighter(palette::ink, 0.4));
            break;
        case Motif::energy:
            Ellipse(cr, x, y, h * 0.9, h * 0.9);
            Sticker(cr, c, top, bottom, lw);
            // The bolt stays white inside the disc; c colours only the disc.
            BoltPath(cr, x, y, s * 0.62);
            SetColour(cr, palette::white);
            cairo_fill_preserve(cr);
            Outline(cr, lw * 0.6);
            Gloss(cr, x - h * 0.4, y - h * 0.45, h * 0.16, h * 0.1);
            break;
        case Motif::burst:
            StarPath(cr, x, y, h, h * 0.62, 10, 0.1);
            Sticker(cr, c, top, bottom, lw);
            StarPath(cr, x, y, h * 0.55, h * 0.34, 8);
            SetColour(cr, Hex(0xffe27a));
            cairo_fill(cr);
            break;
        case Motif::plus:
            // Both bars go into one path and are finished by a single StickerUnion call, rather
            // than each getting a Sticker of its own that would draw over the other where they
            // cross.
            RoundedRect(cr, x - h * 0.28, y - h * 0.85, h * 0.56, h * 1.7, h * 0.2);
            RoundedRect(cr, x - h * 0.85, y - h * 0.28, h * 1.7, h * 0.56, h * 0.2);
            StickerUnion(cr, c, top, bottom, lw);
            break;
        case Motif::dice:
            RoundedRect(cr, x - h * 0.8, y - h * 0.8, h * 1.6, h * 1.6, h * 0.3);
            Sticker(cr, c, top, bottom, lw);
            // The first pair spells out its type because the bare braces after it give the
            // compiler nothing to deduce from. The offsets place four pips at the corners and one
            // in the middle.
            for (auto [dx, dy] : {std::pair{-0.4, -0.4}, {0.0, 0.0}, {0.4, 0.4}, {0.4, -0.4}, {-0.4, 0.4}}) {
                Ellipse(cr, x + dx * h, y + dy * h, h * 0.13, h * 0.13);
                SetColour(cr, palette::heartRed);
                cairo_fill(cr);
            }
            break;
        case Motif::bone:
            cairo_translate(cr, x, y);
            // Turned by 45 degrees so the right end points up. As in the card, the centre is now
            // the origin and the span is -h to h.
            cairo_rotate(cr, -pi / 4);
            RoundedRect(cr, -h * 0.6, -h * 0.17, h * 1.2, h * 0.34, h * 0.1);
            // The two knobs at an end overlap, their centres being 0.4 h apart with radii of 0.24
            // h, and they reach back to 0.44 h, over the shaft's end at 0.6 h. That leaves no gap
            // in the joined shape.
            for (double sx : {-1.0, 1.0})
                for (double sy : {-1.0, 1.0}) Ellipse(cr, sx * h * 0.68, sy * h * 0.2, h * 0.24, h * 0.24);
            StickerUnion(cr, c, -h, h, lw);
            break;
        case Motif::crown:
            cairo_move_to(cr, x - h * 0.85, y + h * 0.55);
            cairo_line_to(cr, x - h * 0.95, y - h * 0.45);
            cairo_line_to(cr, x - h * 0.45, y);
            cairo_line_to(cr, x, y - h * 0.75);
            cairo_line_to(cr, x + h * 0.45, y);
            cairo_line_to(cr, x + h * 0.95, y - h * 0.45);
            cairo_line_to(cr, x + h * 0.85, y + h * 0.55);
            cairo_close_path(cr);
            Sticker(cr, c, top, bottom, lw);
            for (double dx : {-0.45, 0.0, 0.45}) {
                Ellipse(cr, x + dx * h, y + h * 0.28, h * 0.1, h * 0.1);
                // The exact comparison is sound because dx comes straight from the literal 0.0 and
                // is never computed.
                SetColour(cr, dx == 0 ? palette::heartRed : Hex(0x6fc2ff));
                cairo_fill(cr);
            }
            break;
        case Motif::flame:
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + h * 0.3, y - h * 0.4, x + h * 0.95, y - h * 0.05, x + h * 0.75, y + h * 0.4);
            cairo_curve_to(cr, x + h * 0.6, y + h * 0.85, x - h * 0.6, y + h * 0.85, x - h * 0.75, y + h * 0.4);
            cairo_curve_to(cr, x - h * 0.9, y, x - h * 0.45, y - h * 0.3, x - h * 0.3, y - h * 0.5);
            cairo_curve_to(cr, x - h * 0.2, y - h * 0.2, x - h * 0.05, y - h * 0.3, x, top);
            cairo_close_path(cr);
            Sticker(cr, c, top, bottom, lw);
            // A pale core over the finished flame, in a fixed colour that c does not change.
            Ellipse(cr, x, y + h * 0.35, h * 0.35, h * 0.4);
            SetColour(cr, Hex(0xffe27a));
            cairo_fill(cr);
            break;
        case Motif::zzz:
            // The letters grow from 0.45 to 0.6 of the size as they climb to the right. Each is
            // drawn after the one below it, so its halo lies over that neighbour where they touch.
            Glyph(cr, "z", x - h * 0.45, y + h * 0.35, s * 0.45, c);
            Glyph(cr, "z", x, y, s * 0.55, c);
            Glyph(cr, "Z", x + h * 0.5, y - h * 0.45, s * 0.6, c);
            break;
        case Motif::drop:
        case Motif::sweat:
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + h * 0.3, y - h * 0.3, x + h * 0.7, y + h * 0.05, x + h * 0.7, y + h * 0.35);
            // The curve before ends at (x + 0.7 h, y + 0.35 h), exactly where this arc begins.
            // Angles 0 to pi pass through the bottom, and the arc stops where the left curve
            // starts, so a new radius must be matched in both curves.
            cairo_arc(cr, x, y + h * 0.35, h * 0.7, 0, pi);
            cairo_curve_to(cr, x - h * 0.7, y + h * 0.05, x - h * 0.3, y - h * 0.3, x, top);
            cairo_close_path(cr);
            Sticker(cr, c, top, bottom, lw);
            Gloss(cr, x - h * 0.28, y + h * 0.25, h * 0.12, h * 0.2, 0.6);
            break;
        case Motif::vein:
            for (int i = 0; i < 4; ++i) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // Four copies of one curve, turned to 45, 135, 225 and 315 degrees, each bending
                // in towards the centre.
                cairo_rotate(cr, i * pi / 2 + pi / 4);
                cairo_move_to(cr, -h * 0.35, -h * 0.75);
                cairo_curve_to(cr, -h * 0.1, -h * 0.25, h * 0.1, -h * 0.25, h * 0.35, -h * 0.75);
                // Cairo fixes path points in place as they are added, and restoring leaves the
                // path alone. The curve therefore keeps its turned position while the next pass
                // starts from unturned axes.
                cairo_restore(cr);
                Outline(cr, lw * 1.8, c);
            }
            break;
        case Motif::question: Glyph(cr, "?", x, y, s * 1.05, c); break;
        case Motif::exclaim: Glyph(cr, "!", x, y, s * 1.05, c); break;
        case Motif::moon: {
            // A crescent: the outer circle's far arc, then the biting circle's arc back,
            // joined where the two circles cross.
            const double R = h * 0.85, r = h * 0.68, dx = h * 0.42, dy = -h * 0.2, d = std::hypot(dx, dy);
            // Here a is the distance from the outer centre to the line through both crossings, and
            // k is half the gap between them. In units of h, d is about 0.465, a 0.512 and k
            // 0.678. The circles have to cross, with d between R - r and R + r, or the square root
            // gets a negative number.
            const double a = (R * R - r * r + d * d) / (2 * d), k = std::sqrt(R * R - a * a);
            const double px = a * dx / d, py = a * dy / d;
            // Crossing points relative to (x, y), about (0.75 h, 0.39 h) and (0.17 h, -0.83 h).
            const double x1 = px - k * dy / d, y1 = py + k * dx / d, x2 = px + k * dy / d, y2 = py - k * dx / d;
            // Adding 2 pi sends the arc the long way, from about 28 to 282 degrees through the
            // bottom and the left. The negative arc then returns along the left side of the biting
            // circle, so the crescent opens to the upper right.
            cairo_arc(cr, x, y, R, std::atan2(y1, x1), std::atan2(y2, x2) + 2 * pi);
            cairo_arc_negative(cr, x + dx, y + dy, r, std::atan2(y2 - dy, x2 - dx), std::atan2(y1 - dy, x1 - dx));
            cairo_close_path(cr);
            Sticker(cr, c, top, bottom, lw);
            break;
        }
        case Motif::ellipsis:
            RoundedRect(cr, x - h * 0.95, y - h * 0.55, h * 1.9, h * 1.05, h * 0.45);
            Sticker(cr, palette::white, top, bottom, lw);
            // The bubble is always white, so c shows only in the three dots.
            for (double dx : {-0.45, 0.0, 0.45}) {
                Ellipse(cr, x + dx * h, y, h * 0.13, h * 0.13);
                SetColour(cr, c);
                cairo_fill(cr);
            }
            break;
        case Motif::battery:
            RoundedRect(cr, x - h * 0.9, y - h * 0.45, h * 1.65, h * 0.9, h * 0.15);
            Sticker(cr, palette::white, top, bottom, lw);
            RoundedRect(cr, x + h * 0.78, y - h * 0.2, h * 0.2, h * 0.4, h * 0.05);
            SetColour(cr, palette::ink);
            cairo_fill(cr);
            // The charge is 0.35 h wide in a case of 1.65 h, about a fifth, so the battery reads
            // as nearly empty. It is the only part that takes c.
            RoundedRect(cr, x - h * 0.75, y - h * 0.3, h * 0.35, h * 0.6, h * 0.08);
            SetColour(cr, c);
            cairo_fill(cr);
            break;
        case Motif::brokenHeart:
            HeartPath(cr, x, y, s * 0.95);
            Sticker(cr, c, top, bottom, lw);
            // The crack is an open zigzag stroked over the finished heart, so the heart itself
            // stays one piece.
            cairo_move_to(cr, x, y - h * 0.45);
            cairo_line_to(cr, x - h * 0.18, y - h * 0.1);
            cairo_line_to(cr, x + h * 0.15, y + h * 0.15);
            cairo_line_to(cr, x - h * 0.05, y + h * 0.5);
            Outline(cr, lw * 1.1, palette::white);
            break;
        case Motif::scribble:
            cairo_move_to(cr, x - h * 0.8, y + h * 0.2);
            for (int i = 0; i < 28; ++i) {
                // Dividing by 27.0 keeps the fraction and lets the 28th point reach t = 1. The
                // angle makes three full turns, nine steps of 40 degrees each, while the loop's
                // centre drifts from -0.6 h to 0.6 h.
                double t = i / 27.0, a = t * 6 * pi;
                cairo_line_to(cr, x - h * 0.6 + t * h * 1.2 + std::cos(a) * h * 0.35, y + std::sin(a) * h * 0.4);
            }
            Outline(cr, lw * 1.3, c);
            break;
        case Motif::cloud:
            for (auto& puff : cloudPuffs) Ellipse(cr, x + puff[0] * h, y + puff[1] * h, puff[2] * h, puff[2] * h);
            // The bar gives the cloud its level underside and fills in between the puffs. It joins
            // their path before the one finishing call.
            RoundedRect(cr, x - h * 0.85, y, h * 1.7, h * 0.5, h * 0.25);
            StickerUnion(cr, c, top, bottom, lw);
            break;
        case Motif::note:
            Ellipse(cr, x - h * 0.35, y + h * 0.5, h * 0.32, h * 0.24);
            Sticker(cr, c, y, bottom, lw);
            // The stem stands at -0.05 h, just inside the head's right edge at -0.03 h, so the two
            // meet. The flag then starts at the stem's top end.
            Line(cr, x - h * 0.05, y + h * 0.45, x - h * 0.05, y - h * 0.75, lw * 1.3);
            cairo_move_to(cr, x - h * 0.05, y - h * 0.75);
            cairo_curve_to(cr, x + h * 0.3, y - h * 0.6, x + h * 0.6, y - h * 0.5, x + h * 0.5, y - h * 0.1);
            Outline(cr, lw * 1.3);
            break;
        case Motif::sun:
            // Ten rays, 36 degrees apart, in a fixed orange; c reaches only the disc. They begin
            // at 0.7 h, clear of the disc's 0.58 h radius.
            for (int i = 0; i < 10; ++i) {
                double a = i * pi / 5;
                Line(cr, x + std::cos(a) * h * 0.7, y + std::sin(a) * h * 0.7, x + std::cos(a) * h * 0.95,
                     y + std::sin(a) * h * 0.95, lw * 1.4, Hex(0xffa53d));
            }
            Ellipse(cr, x, y, h * 0.58, h * 0.58);
            Sticker(cr, c, top, bottom, lw);
            break;
        case Motif::flower:
            for (int i = 0; i < 5; ++i) {
                // Starts at -pi / 2 so the first petal points straight up, with the rest following
                // every 72 degrees.
                double a = -pi / 2 + i * 2 * pi / 5;
                Ellipse(cr, x + std::cos(a) * h * 0.48, y + std::sin(a) * h * 0.48, h * 0.38, h * 0.38);
            }
            StickerUnion(cr, c, top, bottom, lw);
            // The petals stop 0.1 h short of the centre, and this disc of 0.3 h covers the hole
            // they leave, so it must be drawn after them.
            Ellipse(cr, x, y, h * 0.3, h * 0.3);
            SetColour(cr, palette::gold);
            cairo_fill_preserve(cr);
            Outline(cr, lw * 0.8);
            break;
    }
    // Balances the save at the top, so recipes must leave the switch with break; a return would
    // hand the caller a changed context.
    cairo_restore(cr);
}
