// Card faces, the cost badge and the 33 effect pictures. A picture is a row of one motif
// (or emotion face) over a tinted window, with an optional badge telling the twist.
#include <string>
#include <tuple>

#include "scenes/art/CardFrame.h"
#include "scenes/art/Canvas.h"
#include "scenes/art/EmotionFaces.h"
#include "scenes/art/Motifs.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Shapes.h"
#include "脚本/CardLayout.h"

namespace {
// Window tints by what the effect does.
constexpr Rgb place = Hex(0xffe3c2), hurt = Hex(0xd6e4ff), heal = Hex(0xffd9e4), draw = Hex(0xd4f2dc),
              power = Hex(0xd5f0ff), lock = Hex(0xe6defa), pass = Hex(0xfff1c4);

struct Subject {
    int face = -1;  ///< an emotion kind, or -1 for `motif`
    Motif motif = Motif::heart;
};
constexpr Subject Face(emotionType k) { return {static_cast<int>(k), Motif::heart}; }
constexpr Subject Sym(Motif m) { return {-1, m}; }

struct CardPicture {
    Subject subject;
    int count;
    Subject badge;
    bool hasBadge;
    Rgb window;
};
constexpr CardPicture Pic(Subject s, int n, Rgb w) { return {s, n, {}, false, w}; }
constexpr CardPicture Pic(Subject s, int n, Subject b, Rgb w) { return {s, n, b, true, w}; }

using E = emotionType;
using M = Motif;
// Index n-1 pictures effect n.
constexpr CardPicture pictures[] = {
    Pic(Face(E::happy), 1, place),                   // 1 place happy
    Pic(Face(E::excited), 1, place),                 // 2 place excited
    Pic(Face(E::brave), 1, place),                   // 3 place brave
    Pic(Face(E::proud), 1, place),                   // 4 place proud
    Pic(Sym(M::dice), 1, Sym(M::heart), place),      // 5 a random positive, strengthened
    Pic(Face(E::happy), 4, place),                   // 6 one of each positive (drawn as a row)
    Pic(Sym(M::bolt), 1, hurt),                      // 7 damage the target
    Pic(Sym(M::heart), 1, Sym(M::plus), heal),       // 8 strengthen the target
    Pic(Sym(M::heart), 2, heal),                     // 9 two random positives gain
    Pic(Sym(M::burst), 1, hurt),                     // 10 damage the target
    Pic(Sym(M::bolt), 3, hurt),                      // 11 damage every negative
    Pic(Sym(M::heart), 3, Sym(M::sparkle), heal),    // 12 every positive gains
    Pic(Sym(M::heart), 2, Sym(M::star), heal),       // 13 double the target's health
    Pic(Sym(M::card), 1, draw),                      // 14 draw 1
    Pic(Sym(M::card), 3, draw),                      // 15 draw 3
    Pic(Sym(M::card), 1, Sym(M::sparkle), draw),     // 16 draw 1, next card free
    Pic(Sym(M::energy), 1, power),                   // 17 one energy
    Pic(Sym(M::heart), 1, Sym(M::star), pass),       // 18 an attack pass of the positives
    Pic(Sym(M::star), 1, Sym(M::bone), pass),        // 19 act, then fire death damage
    Pic(Sym(M::lock), 1, lock),                      // 20 lock the target
    Pic(Sym(M::lock), 3, lock),                      // 21 lock every negative
    Pic(Sym(M::sparkle), 2, Sym(M::card), draw),     // 22 placed emotions draw cards
    Pic(Sym(M::energy), 2, Sym(M::heart), power),    // 23 energy by the positives
    Pic(Sym(M::burst), 3, hurt),                     // 24 the target's health hits everyone
    Pic(Face(E::happy), 1, Sym(M::heart), place),    // 25 happy ones grow and act
    Pic(Face(E::bored), 1, Sym(M::flame), place),    // 26 a bored one stirs the braves
    Pic(Face(E::proud), 1, Sym(M::bone), place),     // 27 proud with death damage
    Pic(Face(E::excited), 1, Sym(M::burst), place),  // 28 excited ones burst
    Pic(Face(E::happy), 3, place),                   // 29 three happy
    Pic(Face(E::excited), 5, place),                 // 30 five excited
    Pic(Sym(M::shield), 1, Sym(M::plus), place),     // 31 braves join into one
    Pic(Face(E::proud), 2, Sym(M::bone), place),     // 32 proud ones gain death damage
    Pic(Sym(M::card), 2, Sym(M::clock), draw),       // 33 draw 2, more next turn
};
static_assert(std::size(pictures) == 33);

void DrawSubject(cairo_t* cr, Subject s, double x, double y, double size, int index) {
    if (s.face >= 0) {
        // A row of the same face reads as "several"; effect 6 shows the four kinds instead.
        int kind = s.face == 0 && index >= 0 ? index % 4 : s.face;
        PaintEmotionFace(cr, static_cast<emotionType>(kind), x - size * 0.04, y + size * 0.04, size * 0.4);
    } else {
        DrawMotif(cr, s.motif, x, y, size);
    }
}

// The motifs were drawn for a window 0.92 high; a window of another height scales them.
constexpr double kMotifWindow = 0.92;

void PaintCardPicture(cairo_t* cr, Vec2 s, const CardPicture& p, bool mixedFaces) {
    const double k = s.y / kMotifWindow;
    RoundedRect(cr, 0.03, 0.03, s.x - 0.06, s.y - 0.06, 0.16);
    FillSoft(cr, p.window, 0, s.y);
    Outline(cr, 0.03, Darker(p.window, 0.25), 0.6);
    for (int i = 0; i < 5; ++i) {  // a few faint dots give the window some texture
        Ellipse(cr, s.x * (0.12 + i * 0.19), s.y * (0.16 + (i % 2) * 0.66), 0.04, 0.04);
        SetColour(cr, palette::white, 0.5);
        cairo_fill(cr);
    }
    const int n = p.count;
    const double size = k * (n == 1 ? 0.72 : n == 2 ? 0.6 : n == 3 ? 0.48 : n == 4 ? 0.4 : 0.34);
    const double spread = n == 1 ? 0 : std::min(s.x - 0.2 - size, size * 0.85 * (n - 1));
    for (int i = 0; i < n; ++i) {
        double t = n == 1 ? 0.5 : double(i) / (n - 1);
        double x = s.x / 2 - spread / 2 + spread * t;
        double y = s.y / 2 + k * (n > 2 ? (i % 2 ? 0.09 : -0.06) : 0);
        DrawSubject(cr, p.subject, x, y, size, mixedFaces ? i : -1);
    }
    if (p.hasBadge) DrawSubject(cr, p.badge, s.x - 0.3 * k, s.y - 0.26 * k, 0.38 * k, -1);
}

// An area of the card's layout in the frame's own coordinates (origin top left, y down).
struct Box {
    double left, top, width, height;
};
Box InFrame(Vec2 s, const cardlayout::Area& a) {
    return {s.x / 2 + a.centre.x - a.size.x / 2, s.y / 2 - a.top(), a.size.x, a.size.y};
}

void PaintCost(cairo_t* cr, Vec2 s) {
    const double c = s.x / 2, r = s.x * 0.42;
    StarPath(cr, c, c, r * 1.12, r * 0.98, 12);
    Sticker(cr, palette::energy, 0, s.y, 0.025);
    Ellipse(cr, c, c, r * 0.78, r * 0.78);
    FillSoft(cr, Hex(0xfffbe8), c - r, c + r);
    Outline(cr, 0.02, Darker(palette::energy, 0.2));
    Gloss(cr, c - r * 0.35, c - r * 0.5, r * 0.25, r * 0.12, 0.8);
}

void PaintRecord(cairo_t* cr, Vec2 s) {
    // A diary page with a ribbon: the day's event kept as a card.
    RoundedRect(cr, 0.03, 0.03, s.x - 0.06, s.y - 0.06, 0.16);
    FillSoft(cr, Hex(0xfce2c8), 0, s.y);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, s.x / 2, s.y / 2);
    const double k = s.y / kMotifWindow;
    cairo_scale(cr, k, k);
    cairo_rotate(cr, -0.08);
    RoundedRect(cr, -0.48, -0.36, 0.96, 0.72, 0.06);
    Sticker(cr, palette::paper, -0.36, 0.36, 0.035);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -0.36, -0.18 + i * 0.13);
        cairo_line_to(cr, i == 3 ? 0.1 : 0.36, -0.18 + i * 0.13);
        Outline(cr, 0.02, Hex(0x9ec1e8));
    }
    cairo_move_to(cr, 0.28, -0.38);
    cairo_line_to(cr, 0.28, -0.05);
    cairo_line_to(cr, 0.34, -0.11);
    cairo_line_to(cr, 0.4, -0.05);
    cairo_line_to(cr, 0.4, -0.38);
    cairo_close_path(cr);
    Sticker(cr, palette::heartRed, -0.38, 0, 0.02);
    cairo_restore(cr);
    DrawMotif(cr, Motif::star, s.x - 0.3 * k, s.y - 0.26 * k, 0.34 * k);
}
}  // namespace

void PaintCardFrame(cairo_t* cr, Vec2 size, bool arrow) {
    // Laid out at the card's own size; another size (the icon's) scales the whole face.
    const Vec2 s = cardlayout::size;
    cairo_save(cr);
    cairo_scale(cr, size.x / s.x, size.y / s.y);
    // Arrow cards wear cool blue and aiming brackets round the picture; played-by-drag
    // cards wear warm coral. The title band, picture well and text area sit where the card
    // template lays its children.
    const Rgb rim = arrow ? Hex(0x6f9ee8) : Hex(0xf29a6b);
    const Box title = InFrame(s, cardlayout::titleBand), well = InFrame(s, cardlayout::pictureWell),
              text = InFrame(s, cardlayout::descriptionArea);
    RoundedRect(cr, 0.04, 0.04, s.x - 0.08, s.y - 0.08, 0.18);
    Sticker(cr, rim, 0, s.y, 0.04);
    RoundedRect(cr, 0.1, 0.1, s.x - 0.2, s.y - 0.2, 0.12);
    FillSoft(cr, palette::paper, 0.1, s.y);
    Outline(cr, 0.02, Darker(rim, 0.1), 0.8);
    RoundedRect(cr, title.left, title.top, title.width, title.height, 0.12);
    SetColour(cr, Lighter(rim, 0.55));
    cairo_fill(cr);
    RoundedRect(cr, well.left, well.top, well.width, well.height, 0.14);
    SetColour(cr, Darker(rim, 0.1), 0.28);
    cairo_fill(cr);
    RoundedRect(cr, text.left, text.top, text.width, text.height, 0.1);
    SetColour(cr, palette::white, 0.75);
    cairo_fill_preserve(cr);
    Outline(cr, 0.016, Lighter(rim, 0.2), 0.7);
    Gloss(cr, 0.55, 0.075, 0.2, 0.022, 0.5);
    if (arrow) {
        const double l = 0.12, x0 = well.left + 0.04, x1 = well.left + well.width - 0.04, y0 = well.top + 0.04,
                     y1 = well.top + well.height - 0.04;
        for (auto [x, y, dx, dy] : {std::tuple{x0, y0, 1, 1}, {x1, y0, -1, 1}, {x0, y1, 1, -1}, {x1, y1, -1, -1}}) {
            cairo_move_to(cr, x, y + dy * l);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + dx * l, y);
            Outline(cr, 0.035, palette::white);
        }
    } else {
        for (double side : {-1.0, 1.0}) {
            HeartPath(cr, s.x / 2 + side * text.width * 0.36, text.top - 0.03, 0.09);
            SetColour(cr, rim);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void RegisterCardPictures() {
    AddPicture("card.frame", cardlayout::size, [](cairo_t* cr, Vec2 s) { PaintCardFrame(cr, s, false); });
    AddPicture("card.frame.arrow", cardlayout::size, [](cairo_t* cr, Vec2 s) { PaintCardFrame(cr, s, true); });
    AddPicture("card.cost", {cardlayout::badgeSize, cardlayout::badgeSize}, PaintCost);
    for (int n = 1; n <= 33; ++n)
        AddPicture("card.pic." + std::to_string(n), cardlayout::pictureSize,
                   [n](cairo_t* cr, Vec2 s) { PaintCardPicture(cr, s, pictures[n - 1], n == 6); });
    AddPicture("card.pic.event", cardlayout::pictureSize, PaintRecord);
}
