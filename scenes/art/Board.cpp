// The playing field: background, tiles, markers on emotions, bullets, and the player's
// heart, energy, clock, draw pile and desk.
#include <cmath>
#include <numbers>

#include "scenes/art/Canvas.h"
#include "scenes/art/Motifs.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Shapes.h"

namespace {
constexpr double pi = std::numbers::pi;

void PaintBackground(cairo_t* cr, Vec2 s) {
    // A classroom: warm wall with a window and a blackboard, then the wide wooden desk top.
    const double deskTop = s.y * 0.3;
    cairo_rectangle(cr, 0, 0, s.x, deskTop);
    FillSoft(cr, Hex(0xf6dcb8), 0, deskTop);
    cairo_new_path(cr);
    for (int i = 0; i < 22; ++i) {  // soft wallpaper stripes
        cairo_rectangle(cr, i * 1.0, 0, 0.45, deskTop);
    }
    SetColour(cr, palette::white, 0.12);
    cairo_fill(cr);
    // window with sky and a cloud, clear of the clock in the top-left corner
    RoundedRect(cr, 3.2, 0.45, 3.6, 2.6, 0.2);
    Sticker(cr, palette::wood, 0.45, 3.05, 0.07);
    RoundedRect(cr, 3.4, 0.65, 3.2, 2.2, 0.1);
    FillSoft(cr, palette::sky, 0.65, 2.85);
    cairo_new_path(cr);
    DrawMotif(cr, Motif::cloud, 4.3, 1.35, 1.0, palette::white);
    DrawMotif(cr, Motif::sun, 5.9, 1.1, 0.7);
    cairo_move_to(cr, 5.0, 0.65);
    cairo_line_to(cr, 5.0, 2.85);
    cairo_move_to(cr, 3.4, 1.75);
    cairo_line_to(cr, 6.6, 1.75);
    Outline(cr, 0.12, palette::wood);
    // blackboard with chalk doodles
    RoundedRect(cr, 7.4, 0.35, 7.6, 2.8, 0.15);
    Sticker(cr, palette::woodDark, 0.35, 3.15, 0.07);
    RoundedRect(cr, 7.6, 0.55, 7.2, 2.4, 0.08);
    FillSoft(cr, palette::chalk, 0.55, 2.95);
    cairo_new_path(cr);
    HeartPath(cr, 9.0, 1.5, 0.9);
    Outline(cr, 0.05, palette::white, 0.55);
    StarPath(cr, 13.4, 1.3, 0.45, 0.2, 5);
    Outline(cr, 0.05, Hex(0xfff3a0), 0.55);
    cairo_move_to(cr, 10.2, 1.3);
    cairo_curve_to(cr, 10.8, 0.9, 11.4, 1.7, 12.1, 1.2);
    cairo_move_to(cr, 10.2, 1.9);
    cairo_curve_to(cr, 10.9, 1.6, 11.6, 2.2, 12.4, 1.8);
    Outline(cr, 0.05, palette::white, 0.45);
    // a shelf of books on the right
    RoundedRect(cr, 16.5, 2.2, 4.2, 0.18, 0.05);
    Sticker(cr, palette::wood, 2.2, 2.38, 0.05);
    static constexpr std::uint32_t books[] = {0xf27a6b, 0x6bb3e0, 0xffc94a, 0x7cc66a, 0xb9a6e8, 0xff9ec2};
    for (int i = 0; i < 6; ++i) {
        double h = 0.9 + (i % 3) * 0.15;
        RoundedRect(cr, 16.8 + i * 0.55, 2.2 - h, 0.45, h, 0.06);
        Sticker(cr, Hex(books[i]), 2.2 - h, 2.2, 0.045);
    }
    DrawMotif(cr, Motif::flower, 20.0, 1.45, 0.7);
    // desk top
    cairo_rectangle(cr, 0, deskTop, s.x, s.y - deskTop);
    FillSoft(cr, Hex(0xdca36f), deskTop, s.y);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, deskTop, s.x, 0.16);
    SetColour(cr, palette::woodDark);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {  // wood grain: long, lazy curves
        double y = deskTop + 0.6 + i * 0.6;
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= s.x; x += 0.5)
            cairo_line_to(cr, x, y + 0.08 * std::sin(x * 0.7 + i * 1.3) + 0.04 * std::sin(x * 2.1 + i));
        Outline(cr, 0.025, palette::woodDark, 0.25);
    }
    // gentle vignette to hold the eye in the middle
    cairo_pattern_t* v = cairo_pattern_create_radial(s.x / 2, s.y * 0.55, s.y * 0.3, s.x / 2, s.y * 0.55, s.x * 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.25, 0.12, 0.05, 0.3);
    cairo_rectangle(cr, 0, 0, s.x, s.y);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

void PaintTile(cairo_t* cr, Vec2 s) {
    // A sheet of squared notebook paper: calm under the faces.
    RoundedRect(cr, 0.07, 0.07, s.x - 0.14, s.y - 0.14, 0.22);
    Sticker(cr, Hex(0xfff3dc), 0.07, s.y, 0.04);
    cairo_save(cr);
    RoundedRect(cr, 0.12, 0.12, s.x - 0.24, s.y - 0.24, 0.18);
    cairo_clip(cr);
    for (double g = 0.3; g < s.x; g += 0.25) {
        cairo_move_to(cr, g, 0);
        cairo_line_to(cr, g, s.y);
        cairo_move_to(cr, 0, g);
        cairo_line_to(cr, s.x, g);
    }
    Outline(cr, 0.012, Hex(0x9ec1e8), 0.35);
    cairo_restore(cr);
    Ellipse(cr, s.x / 2, s.y * 0.68, s.x * 0.3, s.y * 0.09);  // where a face stands
    SetColour(cr, palette::woodDark, 0.12);
    cairo_fill(cr);
}

void PaintTileEdge(cairo_t* cr, Vec2 s) {
    for (int i = 3; i >= 1; --i) {  // a glow built from widening soft strokes
        RoundedRect(cr, 0.08, 0.08, s.x - 0.16, s.y - 0.16, 0.22);
        Outline(cr, 0.05 * i, palette::gold, 0.25);
    }
    RoundedRect(cr, 0.08, 0.08, s.x - 0.16, s.y - 0.16, 0.22);
    Outline(cr, 0.045, Hex(0xfff0a8));
    for (auto [x, y] : {std::pair{0.15, 0.15}, {s.x - 0.15, s.y - 0.15}}) DrawMotif(cr, Motif::sparkle, x, y, 0.3);
}

void PaintPadlock(cairo_t* cr, Vec2 s) {
    const double c = s.x / 2;
    cairo_arc(cr, c, s.y * 0.42, s.x * 0.24, pi, 2 * pi);
    Outline(cr, s.x * 0.14);
    cairo_arc(cr, c, s.y * 0.42, s.x * 0.24, pi, 2 * pi);
    Outline(cr, s.x * 0.07, Hex(0xb8c0d0));
    RoundedRect(cr, s.x * 0.14, s.y * 0.36, s.x * 0.72, s.y * 0.56, s.x * 0.12);
    Sticker(cr, Hex(0x9a8fe0), s.y * 0.36, s.y * 0.92, s.x * 0.05);
    Ellipse(cr, c, s.y * 0.64, s.x * 0.2, s.x * 0.2);  // plate under the turn count
    FillSoft(cr, palette::paper, s.y * 0.44, s.y * 0.84);
    Outline(cr, s.x * 0.03);
}

// The marker stands on the emotion's centre; its padlock keeps to the lower-left corner, off
// the face, as the health plate keeps to the lower right.
void PaintLockMarker(cairo_t* cr, Vec2 s) {
    const double side = s.x * 0.34, inset = s.x * 0.015;
    cairo_translate(cr, inset, s.y - side - inset);
    PaintPadlock(cr, {static_cast<float>(side), static_cast<float>(side)});
}

void PaintDeathMarker(cairo_t* cr, Vec2 s) {
    const double c = s.x / 2;
    DrawMotif(cr, Motif::bone, c, c, s.x * 0.95);
    Ellipse(cr, c, c, s.x * 0.27, s.x * 0.27);  // plate under the damage number
    Sticker(cr, Hex(0x6c4a86), c - s.x * 0.27, c + s.x * 0.27, s.x * 0.04);
    Gloss(cr, c - s.x * 0.08, c - s.x * 0.13, s.x * 0.08, s.x * 0.04, 0.5);
}

void PaintBullet(cairo_t* cr, Vec2 s, Rgb colour, Rgb trail) {
    const double c = s.x / 2;
    for (int i = 3; i >= 1; --i) {
        Ellipse(cr, c, c, c * (0.55 + 0.15 * i), c * (0.55 + 0.15 * i));
        SetColour(cr, trail, 0.12);
        cairo_fill(cr);
    }
    HeartPath(cr, c, c, s.x * 0.62);
    Sticker(cr, colour, c - s.x * 0.3, c + s.x * 0.3, s.x * 0.05);
    Gloss(cr, c - s.x * 0.12, c - s.x * 0.1, s.x * 0.06, s.x * 0.04, 0.8);
}

void PaintHeartFrame(cairo_t* cr, Vec2 s) {
    const double c = s.x / 2;
    HeartPath(cr, c, c, s.x * 0.92);
    Sticker(cr, Hex(0xf6dede), 0, s.y, s.x * 0.045);
    HeartPath(cr, c, c, s.x * 0.92);
    SetColour(cr, Hex(0xd9a8ae), 0.5);  // a darker hollow: health spent
    cairo_fill(cr);
    HeartPath(cr, c, c, s.x * 0.92);
    Outline(cr, s.x * 0.045);
}

void PaintHeartFill(cairo_t* cr, Vec2 s) {
    const double c = s.x / 2;
    HeartPath(cr, c, c, s.x * 0.92);
    FillSoft(cr, palette::heartRed, s.y * 0.05, s.y * 0.95);
    Outline(cr, s.x * 0.045);
    Gloss(cr, c - s.x * 0.2, c - s.y * 0.17, s.x * 0.1, s.y * 0.06, 0.6);
}

void PaintEnergy(cairo_t* cr, Vec2 s) {
    const double c = s.x / 2;
    for (int i = 0; i < 8; ++i) {  // a crackle of little rays
        double a = i * pi / 4 + pi / 8;
        cairo_move_to(cr, c + std::cos(a) * c * 0.78, c + std::sin(a) * c * 0.78);
        cairo_line_to(cr, c + std::cos(a) * c * 0.95, c + std::sin(a) * c * 0.95);
        Outline(cr, s.x * 0.05, Hex(0x9fe3ff));
    }
    Ellipse(cr, c, c, c * 0.72, c * 0.72);
    Sticker(cr, palette::energy, 0, s.y, s.x * 0.045);
    BoltPath(cr, c, c, s.x * 0.62);
    SetColour(cr, palette::white, 0.35);
    cairo_fill(cr);
    Gloss(cr, c - c * 0.3, c - c * 0.38, c * 0.2, c * 0.1, 0.6);
}

void PaintClock(cairo_t* cr, Vec2 s) {
    // An alarm clock: two bells, feet, a cream face with hour ticks.
    const double c = s.x / 2, r = s.x * 0.36, y = s.y / 2;  // the hand turns about the centre
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, c + side * r * 0.75, y - r * 0.95, r * 0.32, r * 0.26);
        Sticker(cr, palette::gold, y - r * 1.2, y - r * 0.7, s.x * 0.025);
        cairo_move_to(cr, c + side * r * 0.6, y + r * 0.9);
        cairo_line_to(cr, c + side * r * 0.85, y + r * 1.2);
        Outline(cr, s.x * 0.05);
    }
    Ellipse(cr, c, y, r, r);
    Sticker(cr, palette::heartRed, y - r, y + r, s.x * 0.03);
    Ellipse(cr, c, y, r * 0.82, r * 0.82);
    FillSoft(cr, palette::paper, y - r, y + r);
    Outline(cr, s.x * 0.02);
    for (int h = 0; h < 12; ++h) {
        double a = h * pi / 6;
        double inner = h % 3 ? 0.68 : 0.6;
        cairo_move_to(cr, c + std::sin(a) * r * inner, y - std::cos(a) * r * inner);
        cairo_line_to(cr, c + std::sin(a) * r * 0.74, y - std::cos(a) * r * 0.74);
        Outline(cr, s.x * (h % 3 ? 0.012 : 0.022));
    }
    Gloss(cr, c - r * 0.4, y - r * 0.55, r * 0.2, r * 0.1, 0.5);
}

void PaintClockHand(cairo_t* cr, Vec2 s) {
    // The hand points up; its pivot is near the bottom (the template hangs the picture
    // above the pivot), so a small tail shows below the hub.
    const double c = s.x / 2, pivot = s.y * 0.91, hub = s.x * 0.42;
    cairo_move_to(cr, c - s.x * 0.2, pivot);
    cairo_line_to(cr, c, s.y * 0.04);
    cairo_line_to(cr, c + s.x * 0.2, pivot);
    cairo_close_path(cr);
    Sticker(cr, palette::ink, 0, s.y, s.x * 0.06);
    Ellipse(cr, c, pivot, hub, hub);
    Sticker(cr, palette::gold, pivot - hub, pivot + hub, s.x * 0.08);
}

void PaintDrawPile(cairo_t* cr, Vec2 s) {
    for (int i = 2; i >= 0; --i) {
        cairo_save(cr);
        cairo_translate(cr, s.x / 2 + i * 0.06, s.y / 2 - i * 0.06);
        cairo_rotate(cr, (i - 1) * 0.06);
        RoundedRect(cr, -s.x * 0.38, -s.y * 0.4, s.x * 0.76, s.y * 0.8, 0.12);
        Sticker(cr, Hex(0xf29a6b), -s.y * 0.4, s.y * 0.4, 0.04);
        if (i == 0) {
            RoundedRect(cr, -s.x * 0.3, -s.y * 0.33, s.x * 0.6, s.y * 0.66, 0.08);
            SetColour(cr, palette::paper, 0.9);
            cairo_fill(cr);
            for (int k = 0; k < 3; ++k) HeartPath(cr, 0, -s.y * 0.16 + k * s.y * 0.16, s.x * 0.22);
            SetColour(cr, Hex(0xf7b99a));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void PaintDesk(cairo_t* cr, Vec2 s) {
    // A clipboard: the event's picture is laid on the upper sheet, its text on the lines below.
    RoundedRect(cr, 0.06, 0.12, s.x - 0.12, s.y - 0.18, 0.25);
    Sticker(cr, Hex(0xd49a62), 0.12, s.y, 0.05);
    RoundedRect(cr, 0.22, 0.32, s.x - 0.44, s.y - 0.52, 0.14);
    FillSoft(cr, palette::paper, 0.3, s.y);
    Outline(cr, 0.025, palette::woodDark, 0.6);
    RoundedRect(cr, 0.3, 0.62, s.x - 0.6, 2.16, 0.1);  // where the picture lands
    SetColour(cr, Hex(0xf3dcc0), 0.8);
    cairo_fill(cr);
    for (double y = 3.2; y < s.y - 0.3; y += 0.32) {
        cairo_move_to(cr, 0.4, y);
        cairo_line_to(cr, s.x - 0.4, y);
        Outline(cr, 0.014, Hex(0x9ec1e8), 0.6);
    }
    RoundedRect(cr, s.x / 2 - 0.7, 0.0, 1.4, 0.42, 0.12);  // the clip
    Sticker(cr, Hex(0xb8c0d0), 0, 0.42, 0.04);
    RoundedRect(cr, s.x / 2 - 0.35, 0.1, 0.7, 0.14, 0.07);
    SetColour(cr, palette::ink, 0.5);
    cairo_fill(cr);
    // Up by the clip: the lines below carry the result and its rewards to their ends.
    DrawMotif(cr, Motif::heart, 0.55, 0.47, 0.22);
}
}  // namespace

void RegisterBoardPictures() {
    AddPicture("background", {21.4f, 12}, PaintBackground, screenDensity);
    AddPicture("tile", {1.45f, 1.35f}, PaintTile);
    AddPicture("tile.edge", {1.45f, 1.35f}, PaintTileEdge);
    AddPicture("marker.lock", {1.4f, 1.4f}, PaintLockMarker);
    AddPicture("marker.death", {0.8f, 0.8f}, PaintDeathMarker);
    AddPicture("bullet.pos", {0.35f, 0.35f},
               [](cairo_t* cr, Vec2 s) { PaintBullet(cr, s, Hex(0xff7a8a), palette::gold); });
    AddPicture("bullet.nag", {0.35f, 0.35f},
               [](cairo_t* cr, Vec2 s) { PaintBullet(cr, s, Hex(0x6c5ab8), Hex(0x5b8def)); });
    AddPicture("heart", {1.2f, 1.2f}, PaintHeartFrame);
    AddPicture("heart.fill", {1.2f, 1.2f}, PaintHeartFill);
    AddPicture("energy", {1.2f, 1.2f}, PaintEnergy);
    AddPicture("clock", {2, 2}, PaintClock);
    AddPicture("clock.hand", {0.16f, 0.8f}, PaintClockHand);
    AddPicture("drawpile", {1.0f, 1.3f}, PaintDrawPile);
    AddPicture("desk", {3.8f, 5.2f}, PaintDesk);
}
