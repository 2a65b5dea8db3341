// Portraits of the nine companions: one painter, a table of hair, colours and accessories.
#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/Canvas.h"
#include "scenes/art/Motifs.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Shapes.h"

namespace {
constexpr double pi = std::numbers::pi;

// shortCut and bob have no case of their own in HairBack or HairFront, so both get just the shared
// fringe. The long, tied and braided styles add a back part to that fringe, while spiky, curly and
// cap replace it.
enum class Hair { shortCut, bob, ponytail, spiky, longHair, buns, cap, curly, braids };
enum class Extra { none, glasses, bow, headphones, freckles, bandaid, star };

struct Companion {
    Rgb backdrop, skin, hair, shirt;
    Hair style;
    Extra extra;
    bool smiling;  ///< an open smile, or a calm one
};

// Order matters: entry i becomes picture "character.(i+1)", so moving a row changes which portrait
// a name shows. The registering loop indexes up to 8, so the table must keep at least nine rows.
constexpr Companion companions[] = {
    {Hex(0xffe0b8), Hex(0xffdcbf), Hex(0x5a3a2a), Hex(0x6bb3e0), Hair::shortCut, Extra::glasses, true},
    {Hex(0xffd2e0), Hex(0xf7cfae), Hex(0x2f2a3a), Hex(0xff9ec2), Hair::bob, Extra::bow, true},
    {Hex(0xd6f0d0), Hex(0xe9b894), Hex(0xb0552f), Hex(0x7cc66a), Hair::ponytail, Extra::freckles, false},
    {Hex(0xd5e6ff), Hex(0xffdcbf), Hex(0xf2b84a), Hex(0xf27a6b), Hair::spiky, Extra::bandaid, true},
    {Hex(0xe8ddff), Hex(0xc98d6a), Hex(0x1f1a24), Hex(0xb9a6e8), Hair::longHair, Extra::star, false},
    {Hex(0xfff0c0), Hex(0xffe3cc), Hex(0x8a4a6a), Hex(0xffc94a), Hair::buns, Extra::none, true},
    {Hex(0xcfeff0), Hex(0xf0c29e), Hex(0x3a2a20), Hex(0x4fae9a), Hair::cap, Extra::headphones, true},
    {Hex(0xffd9cc), Hex(0xa8704f), Hex(0x2a1f1a), Hex(0xff8a5a), Hair::curly, Extra::none, false},
    {Hex(0xe0e8f5), Hex(0xffe0c8), Hex(0xd88a3a), Hex(0x8a93d8), Hair::braids, Extra::glasses, true},
};

// Paints what hangs behind the head. It has to run before the shoulders and face, which then cover
// its inner part. Here x, y is the head's centre and r its radius.
void HairBack(cairo_t* cr, const Companion& c, double x, double y, double r) {
    switch (c.style) {
        case Hair::longHair:
            RoundedRect(cr, x - r * 1.08, y - r * 0.4, r * 2.16, r * 1.9, r * 0.5);
            Sticker(cr, c.hair, y - r, y + r * 1.5, 0.04);
            break;
        case Hair::ponytail:
            Ellipse(cr, x + r * 1.05, y - r * 0.1, r * 0.35, r * 0.7);
            Sticker(cr, c.hair, y - r, y + r, 0.04);
            break;
        case Hair::braids:
            for (double side : {-1.0, 1.0})
                for (int i = 0; i < 3; ++i) {
                    // Beads sit at 0.35, 0.67 and 0.99 r below the head's centre. The step of 0.32
                    // r is less than a bead's width of 0.4 r, so they overlap into one plait.
                    Ellipse(cr, x + side * r * 0.95, y + r * (0.35 + i * 0.32), r * 0.2, r * 0.2);
                    Sticker(cr, c.hair, y, y + r * 1.2, 0.035);
                }
            break;
        case Hair::buns:
            for (double side : {-1.0, 1.0}) {
                Ellipse(cr, x + side * r * 0.75, y - r * 0.85, r * 0.33, r * 0.33);
                Sticker(cr, c.hair, y - r * 1.2, y - r * 0.5, 0.04);
            }
            break;
        default: break;
    }
}

// Paints the hair over the forehead once the face is done. A case that breaks leaves its path open
// for the shared Sticker and Gloss at the end; a case that returns has already painted itself and
// must not reach them.
void HairFront(cairo_t* cr, const Companion& c, double x, double y, double r) {
    switch (c.style) {
        case Hair::spiky:
            cairo_move_to(cr, x - r * 1.02, y - r * 0.05);
            for (int i = 0; i <= 14; ++i) {
                // The angle runs from pi to 2 pi, which is over the top of the head because y
                // points down. Odd steps reach out to 1.2 r and even ones stay at 0.98 r, giving
                // seven spikes that start and end close to the scalp.
                double a = pi + i * pi / 14, k = i % 2 ? 1.2 : 0.98;
                cairo_line_to(cr, x + std::cos(a) * r * k, y - r * 0.1 + std::sin(a) * r * k);
            }
            cairo_close_path(cr);
            break;
        case Hair::curly:
            for (int i = 0; i < 7; ++i) {
                double a = pi + i * pi / 6;
                Ellipse(cr, x + std::cos(a) * r * 0.92, y - r * 0.1 + std::sin(a) * r * 0.92, r * 0.3, r * 0.3);
            }
            RoundedRect(cr, x - r * 0.9, y - r * 1.0, r * 1.8, r * 0.5, r * 0.2);
            // The seven curls and the band are all laid out first and painted by this one call,
            // unlike the braids, where each bead is its own sticker.
            StickerUnion(cr, c.hair, y - r * 1.3, y, 0.04);
            return;
        case Hair::cap:
            cairo_arc(cr, x, y - r * 0.15, r * 1.02, pi, 2 * pi);
            cairo_close_path(cr);
            Sticker(cr, c.shirt, y - r * 1.2, y - r * 0.15, 0.04);
            // The peak runs from 0.2 r left of the centre to 1.2 r right of it, past the edge of
            // the head, so the cap points right.
            RoundedRect(cr, x - r * 0.2, y - r * 0.3, r * 1.4, r * 0.22, r * 0.1);
            Sticker(cr, Darker(c.shirt, 0.2), y - r * 0.3, y - r * 0.08, 0.04);
            return;
        default:
            // a rounded fringe with a parting, shared by the other styles
            cairo_arc(cr, x, y - r * 0.05, r * 1.04, pi * 0.98, pi * 2.02);
            // The arc ended at the right temple; these two curves return to the left one, meeting
            // at the parting just left of the centre.
            cairo_curve_to(cr, x + r * 0.7, y - r * 0.55, x + r * 0.2, y - r * 0.45, x - r * 0.05, y - r * 0.62);
            cairo_curve_to(cr, x - r * 0.3, y - r * 0.4, x - r * 0.8, y - r * 0.45, x - r * 1.02, y);
            cairo_close_path(cr);
            break;
    }
    Sticker(cr, c.hair, y - r * 1.3, y, 0.04);
    Gloss(cr, x - r * 0.35, y - r * 0.75, r * 0.22, r * 0.08, 0.3);
}

// Layers go from back to front: backdrop, back hair, shoulders, face, front hair, accessory,
// border. Changing the order changes what hides what.
void PaintCompanion(cairo_t* cr, Vec2 s, const Companion& c) {
    RoundedRect(cr, 0.06, 0.06, s.x - 0.12, s.y - 0.12, 0.3);
    cairo_save(cr);
    // Preserving the path lets the same rounded shape be filled next. The clip then holds until
    // the final restore and trims what overshoots: in a 2 by 2 picture the shoulders reach down to
    // about 2.34.
    cairo_clip_preserve(cr);
    FillSoft(cr, c.backdrop, 0, s.y);
    cairo_new_path(cr);
    // Three columns by two rows: i % 3 picks the column and the integer division i / 3 the row, so
    // i = 4 lands at 1.0, 1.85.
    for (int i = 0; i < 6; ++i)
        DrawMotif(cr, Motif::sparkle, 0.3 + (i % 3) * 0.7, 0.35 + (i / 3) * 1.5, 0.18, palette::white);
    // For a 2 by 2 picture this gives x = 1, y = 0.94, r = 0.54. Features are placed in multiples
    // of r, but line widths are plain units and do not follow it.
    const double x = s.x / 2, y = s.y * 0.47, r = s.x * 0.27;
    HairBack(cr, c, x, y, r);
    RoundedRect(cr, x - r * 1.2, y + r * 1.0, r * 2.4, r * 1.6, r * 0.6);  // shoulders
    Sticker(cr, c.shirt, y + r, y + r * 2.2, 0.04);
    cairo_move_to(cr, x - r * 0.35, y + r * 1.02);
    cairo_line_to(cr, x, y + r * 1.35);
    cairo_line_to(cr, x + r * 0.35, y + r * 1.02);
    Outline(cr, 0.04, palette::white, 0.8);
    Ellipse(cr, x, y, r, r * 1.02);
    Sticker(cr, c.skin, y - r, y + r, 0.04);
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, x + side * r * 0.55, y + r * 0.3, r * 0.16, r * 0.09);
        SetColour(cr, palette::blush, 0.6);
        cairo_fill(cr);
        Ellipse(cr, x + side * r * 0.36, y + r * 0.05, r * 0.09, r * 0.12);
        SetColour(cr, palette::ink);
        cairo_fill(cr);
        // The highlight is shifted left in both eyes rather than mirrored, so the light seems to
        // come from one side.
        Gloss(cr, x + side * r * 0.36 - r * 0.03, y - r * 0.01, r * 0.03, r * 0.03, 0.9);
    }
    if (c.smiling) {
        cairo_move_to(cr, x - r * 0.25, y + r * 0.4);
        cairo_curve_to(cr, x - r * 0.2, y + r * 0.7, x + r * 0.2, y + r * 0.7, x + r * 0.25, y + r * 0.4);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x8a3b46));
        cairo_fill_preserve(cr);
        Outline(cr, 0.03);
    } else {
        // Going backwards from 0.8 pi to 0.2 pi passes through the bottom of the circle and gives
        // a slight smile. A plain cairo_arc would take the long way over the top.
        cairo_arc_negative(cr, x, y + r * 0.3, r * 0.2, pi * 0.8, pi * 0.2);
        Outline(cr, 0.035);
    }
    // After the eyes and mouth, so the fringe lies on the forehead, and before the accessory, so
    // glasses, bow and headphones sit on top of the hair.
    HairFront(cr, c, x, y, r);
    switch (c.extra) {
        case Extra::none: break;
        case Extra::glasses:
            for (double side : {-1.0, 1.0}) {
                Ellipse(cr, x + side * r * 0.36, y + r * 0.05, r * 0.24, r * 0.22);
                Outline(cr, 0.035);
            }
            cairo_move_to(cr, x - r * 0.12, y + r * 0.02);
            cairo_line_to(cr, x + r * 0.12, y + r * 0.02);
            Outline(cr, 0.03);
            break;
        case Extra::bow:
            for (double side : {-1.0, 1.0}) {
                // Both loops start from the same knot point; `side` mirrors only the outer
                // corners.
                cairo_move_to(cr, x + r * 0.6, y - r * 0.8);
                cairo_line_to(cr, x + r * 0.6 + side * r * 0.4, y - r * 0.8 - r * 0.25);
                cairo_line_to(cr, x + r * 0.6 + side * r * 0.4, y - r * 0.8 + r * 0.25);
                cairo_close_path(cr);
                Sticker(cr, palette::heartRed, y - r * 1.1, y - r * 0.5, 0.03);
            }
            break;
        case Extra::headphones:
            cairo_arc(cr, x, y - r * 0.1, r * 1.12, pi * 1.05, pi * 1.95);
            Outline(cr, 0.07, palette::ink);
            for (double side : {-1.0, 1.0}) {
                RoundedRect(cr, x + side * r * 1.1 - r * 0.18, y - r * 0.2, r * 0.36, r * 0.55, r * 0.15);
                Sticker(cr, Hex(0xffc94a), y - r * 0.2, y + r * 0.35, 0.035);
            }
            break;
        case Extra::freckles:
            for (double side : {-1.0, 1.0})
                for (int i = 0; i < 3; ++i) {
                    Ellipse(cr, x + side * r * (0.45 + i * 0.1), y + r * (0.28 + (i % 2) * 0.08), r * 0.03, r * 0.03);
                    SetColour(cr, Hex(0xa0603a));
                    cairo_fill(cr);
                }
            break;
        case Extra::bandaid:
            // This inner save undoes just the move and tilt; the portrait's clip stays in force.
            cairo_save(cr);
            cairo_translate(cr, x + r * 0.55, y + r * 0.3);
            cairo_rotate(cr, -0.5);
            RoundedRect(cr, -r * 0.22, -r * 0.08, r * 0.44, r * 0.16, r * 0.07);
            Sticker(cr, Hex(0xffd0a0), -r * 0.1, r * 0.1, 0.025);
            cairo_restore(cr);
            break;
        case Extra::star: DrawMotif(cr, Motif::star, x + r * 0.75, y - r * 0.75, r * 0.55); break;
    }
    cairo_restore(cr);
    // The path is built again because the drawing in between used it up and cairo_restore does not
    // bring paths back. Stroking after the clip is gone keeps the outer half of the border.
    RoundedRect(cr, 0.06, 0.06, s.x - 0.12, s.y - 0.12, 0.3);
    Outline(cr, 0.07);
}
}  // namespace

void RegisterCharacterPictures() {
    // Names count from 1 while the table counts from 0. The painter captures i by value because it
    // may run after the loop has ended.
    for (int i = 0; i < 9; ++i)
        AddPicture("character." + std::to_string(i + 1), {2, 2},
                   [i](cairo_t* cr, Vec2 s) { PaintCompanion(cr, s, companions[i]); });
}
