// Full-screen scenes (night, morning, death, ending, main menu), the dialog boards the
// panels lay their texts and cards on, and the main menu's floating pieces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "scenes/art/Canvas.h"
#include "scenes/art/EmotionFaces.h"
#include "scenes/art/Motifs.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Shapes.h"

namespace {
constexpr double pi = std::numbers::pi;
// Scene painters lay things out in these units with y growing downward, and many positions below
// are absolute numbers that assume this 21.4 by 12 canvas.
constexpr Vec2 screen{21.4f, 12};
constexpr Vec2 shown{12, 7};  ///< the death and ending pictures, shown on the black fade screen

/// A fixed little generator, so scattered stars land in the same places every run.
struct Scatter {
    std::uint32_t state;
    // Returns a value in [0, 1): the shift drops the low 8 bits, which repeat soonest in this kind
    // of generator, and the other 24 are divided by 2^24. A state of 0x80000000 gives 0.5. The
    // state wraps at 32 bits, which unsigned arithmetic defines.
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    }
};

void Sky(cairo_t* cr, Vec2 s, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, s.y);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, s.x, s.y);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the source, so the gradient can be released here.
    cairo_pattern_destroy(g);
}

// Draws a filled ridge whose crest stays within 0.9 of `height` above the bottom edge, since the
// two sines add at most 0.6 + 0.3. Different phases keep overlapping ridges from running parallel.
void Hills(cairo_t* cr, Vec2 s, Rgb colour, double height, double phase) {
    cairo_move_to(cr, 0, s.y);
    // The limit lets the last step pass the right edge: for a width of 21.4 the final x is 21.5,
    // so no gap shows there.
    for (double x = 0; x <= s.x + 0.5; x += 0.5)
        cairo_line_to(cr, x, s.y - height - 0.6 * std::sin(x * 0.35 + phase) - 0.3 * std::sin(x * 0.8 + phase * 2));
    cairo_line_to(cr, s.x, s.y);
    cairo_close_path(cr);
    FillSoft(cr, colour, s.y - height - 1, s.y);
    // FillSoft keeps the path, so it is cleared here or the next shape would be joined to the
    // ridge.
    cairo_new_path(cr);
}

// Both stops share one colour and differ in alpha alone, so the light fades out at radius `r`
// without a dark or visible rim. The arc joins any open path, so the path should be empty on
// entry.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Stars(cairo_t* cr, Vec2 s, int count, double maxY, std::uint32_t seed) {
    Scatter r{seed};
    for (int i = 0; i < count; ++i) {
        // Sizes run from 0.08 to just under 0.30, and those above 0.24, about a quarter, become
        // sparkles. The dots below draw a fourth number for their opacity, so changing the
        // threshold moves the stars that follow.
        double x = r.Next() * s.x, y = r.Next() * maxY, size = 0.08 + r.Next() * 0.22;
        if (size > 0.24)
            DrawMotif(cr, Motif::sparkle, x, y, size * 1.6, Hex(0xfff3b0));
        else {
            Ellipse(cr, x, y, size / 3, size / 3);
            SetColour(cr, palette::white, 0.5 + r.Next() * 0.5);
            cairo_fill(cr);
        }
    }
}

// Paints from back to front, so the near ridge covers the far one and the house stands on both.
// The near crest is about 1.29 units high at the house's middle, x = 3.3, and the walls end at
// 1.3; changing that ridge's height or phase would leave the house floating or buried.
void PaintNight(cairo_t* cr, Vec2 s) {
    Sky(cr, s, Hex(0x1d2352), Hex(0x4a4d8f));
    Stars(cr, s, 90, s.y * 0.7, 7);
    Glow(cr, 17.5, 2.3, 3.2, Hex(0xfff2c0), 0.35);
    DrawMotif(cr, Motif::moon, 17.5, 2.3, 2.4);
    Hills(cr, s, Hex(0x2f3470), 2.2, 0.5);
    Hills(cr, s, Hex(0x262a5c), 1.2, 2.1);
    // a house with one warm window: someone is writing in their diary
    RoundedRect(cr, 2.2, s.y - 3.1, 2.2, 1.8, 0.1);
    Sticker(cr, Hex(0x3d3f7a), s.y - 3.1, s.y - 1.3, 0.05);
    cairo_move_to(cr, 1.9, s.y - 3.0);
    cairo_line_to(cr, 3.3, s.y - 4.1);
    cairo_line_to(cr, 4.7, s.y - 3.0);
    cairo_close_path(cr);
    Sticker(cr, Hex(0x5a4a8a), s.y - 4.1, s.y - 3.0, 0.05);
    // The glow lies over the wall but under the pane, so light spills around the window while the
    // pane keeps its crisp edge. Both are centred on (3.3, s.y - 2.3).
    Glow(cr, 3.3, s.y - 2.3, 1.2, Hex(0xffd27a), 0.45);
    RoundedRect(cr, 2.95, s.y - 2.65, 0.7, 0.7, 0.08);
    Sticker(cr, Hex(0xffd27a), s.y - 2.65, s.y - 1.95, 0.04);
}

// The sun and its glow are painted before the hills, which hide whatever falls below their crests.
void PaintMorning(cairo_t* cr, Vec2 s) {
    Sky(cr, s, Hex(0x5a9fe0), Hex(0xffe1b8));  // deep enough up top for the white labels
    Glow(cr, 3.5, s.y - 2.5, 5, Hex(0xffe9a0), 0.6);
    DrawMotif(cr, Motif::sun, 3.5, s.y - 2.8, 2.6);
    // Beside the cards and above the title, clear of the white labels of the top band.
    for (auto [x, y, w] : {std::tuple{1.6, 4.6, 2.0}, {13.8, 0.6, 1.4}, {19.9, 5.2, 2.2}})
        DrawMotif(cr, Motif::cloud, x, y, w, palette::white);
    for (int i = 0; i < 3; ++i) {  // birds
        double x = 10 + i * 0.8, y = 3.2 + (i % 2) * 0.4;
        cairo_move_to(cr, x - 0.25, y);
        cairo_curve_to(cr, x - 0.15, y - 0.15, x - 0.05, y - 0.15, x, y);
        cairo_curve_to(cr, x + 0.05, y - 0.15, x + 0.15, y - 0.15, x + 0.25, y);
        Outline(cr, 0.05);
    }
    Hills(cr, s, Hex(0xa8dc8a), 2.0, 1.0);
    Hills(cr, s, Hex(0x86c86c), 1.0, 3.0);
    // The sine serves as a fixed scatter of up to 0.2 units: at x = 5.5 it is about -0.71, which
    // lifts that flower by 0.14.
    for (double x : {5.5, 9.0, 16.0, 18.5}) DrawMotif(cr, Motif::flower, x, s.y - 0.9 + std::sin(x) * 0.2, 0.5);
}

void PaintDeath(cairo_t* cr, Vec2 s) {
    // Gentle, not grim: a small broken heart under a rain cloud, fading to dusk.
    Sky(cr, s, Hex(0x2a2f40), Hex(0x4b5266));
    Glow(cr, s.x / 2, s.y * 0.55, 5, Hex(0x8a96b8), 0.35);
    // The rain goes down before the cloud and the heart, so its streaks pass behind them.
    Scatter r{11};
    for (int i = 0; i < 120; ++i) {
        double x = r.Next() * s.x, y = r.Next() * s.y;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 0.12, y + 0.5);
        // Each streak is stroked by itself, so crossing streaks build up; one shared path would be
        // painted once at an even 0.35.
        Outline(cr, 0.035, Hex(0x9fb4d8), 0.35);
    }
    DrawMotif(cr, Motif::cloud, s.x / 2, s.y * 0.3, 5, Hex(0x7d879e));
    for (int i = 0; i < 7; ++i) DrawMotif(cr, Motif::drop, s.x / 2 - 1.6 + i * 0.55, s.y * 0.45 + (i % 2) * 0.4, 0.35);
    DrawMotif(cr, Motif::brokenHeart, s.x / 2, s.y * 0.66, 2.4, Hex(0x8f6f9e));
}

// Relies on OnBlack passing the full-screen size: the faces and hearts sit at fixed x positions,
// balanced around 10.7, the middle of a 21.4 wide scene.
void PaintEnding(cairo_t* cr, Vec2 s) {
    Sky(cr, s, Hex(0xffb38a), Hex(0xffe6a8));
    for (int i = 0; i < 16; ++i) {  // sun rays across the sky
        // Sixteen wedges start pi/8 apart and are pi/16 wide, so lit and unlit sectors alternate
        // around the full circle. They gather in one path, which is filled once after the loop.
        double a = i * pi / 8;
        cairo_move_to(cr, s.x / 2, s.y * 0.75);
        cairo_arc(cr, s.x / 2, s.y * 0.75, s.x, a, a + pi / 16);
        cairo_close_path(cr);
    }
    SetColour(cr, palette::white, 0.16);
    cairo_fill(cr);
    Glow(cr, s.x / 2, s.y * 0.75, 6, Hex(0xfff2b0), 0.8);
    Hills(cr, s, Hex(0xf2a27a), 1.6, 0.3);
    Scatter r{5};
    static constexpr std::uint32_t confetti[] = {0xf2596b, 0xffc94a, 0x6bb3e0, 0x7cc66a, 0xb9a6e8, 0xff9ec2};
    for (int i = 0; i < 70; ++i) {
        // Half a turn of rotation is enough because a confetti strip looks the same upside down.
        double x = r.Next() * s.x, y = r.Next() * s.y * 0.85, a = r.Next() * pi;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // The strip is built around the origin, so it turns about its own centre; the restore
        // below keeps turns and shifts from adding up.
        RoundedRect(cr, -0.12, -0.05, 0.24, 0.1, 0.03);
        // The modulus must match the number of confetti colours.
        SetColour(cr, Hex(confetti[i % 6]));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Uses the emotion values 0 to 3 in order, with the odd ones raised by 0.6.
    for (int k = 0; k < 4; ++k)
        PaintEmotionFace(cr, static_cast<emotionType>(k), 5.6 + k * 3.4, s.y * 0.55 - (k % 2) * 0.6, 1.1);
    for (double x : {6.0, 15.4}) DrawMotif(cr, Motif::heart, x, 2.8, 1.2);
}

// The look of one dialog board: `rim` colours the frame and the paper's dots, `header` is
// lightened for the title band, and `corner` is the motif at the top left.
struct Board {
    Rgb rim;
    Rgb header;
    Motif corner;
};

void PaintBoard(cairo_t* cr, Vec2 s, Board b) {
    // A paper sheet in a soft coloured frame; the header band holds the panel's title text.
    RoundedRect(cr, 0.15, 0.15, s.x - 0.3, s.y - 0.3, 0.5);
    Sticker(cr, b.rim, 0, s.y, 0.08);
    RoundedRect(cr, 0.45, 0.45, s.x - 0.9, s.y - 0.9, 0.35);
    FillSoft(cr, palette::paper, 0.45, s.y);
    Outline(cr, 0.04, Darker(b.rim, 0.1), 0.7);
    // The outline consumed the path, so the sheet is traced again as a clip that keeps the dots
    // off the rim. A clip can only shrink, hence the save and restore around it.
    cairo_save(cr);
    RoundedRect(cr, 0.45, 0.45, s.x - 0.9, s.y - 0.9, 0.35);
    cairo_clip(cr);
    for (double x = 0.9; x < s.x; x += 0.6)
        for (double y = 1.9; y < s.y - 0.4; y += 0.6) {
            Ellipse(cr, x, y, 0.03, 0.03);
            SetColour(cr, b.rim, 0.25);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // The caps stop the title band from growing with large boards: 19.5 by 11 gives 8 by 1.2,
    // while 8 by 5.4 gives 4.4 by 0.81.
    const double hw = std::min(s.x * 0.55, 8.0), hh = std::min(1.2, s.y * 0.15);
    RoundedRect(cr, (s.x - hw) / 2, 0.0, hw, hh, hh * 0.42);
    Sticker(cr, Lighter(b.header, 0.45), 0, hh, 0.06);  // pale, so the dark title reads on it
    cairo_move_to(cr, (s.x - hw) / 2 + 0.45, 0.22);
    cairo_line_to(cr, (s.x + hw) / 2 - 0.45, 0.22);
    Outline(cr, 0.05, palette::white, 0.45);
    DrawMotif(cr, b.corner, 0.6, 0.6, 1.0);
    DrawMotif(cr, Motif::sparkle, s.x - 0.6, s.y - 0.6, 0.8);
}

void PaintMenu(cairo_t* cr, Vec2 s) {
    Sky(cr, s, Hex(0xffd6c2), Hex(0xfff1d6));
    Scatter r{3};
    for (int i = 0; i < 18; ++i)  // soft bokeh
        Glow(cr, r.Next() * s.x, r.Next() * s.y * 0.7, 0.6 + r.Next() * 1.4, palette::white, 0.5);
    Hills(cr, s, Hex(0xb5e0a0), 2.6, 0.8);
    // the school on the hill
    const double bx = 14.2, by = s.y - 3.0;
    // The school's parts are placed relative to (bx, by), so changing those two moves the building
    // and the start of its path together. The walls are 5.0 wide, which puts the roof peak, clock
    // and door on bx + 2.5.
    RoundedRect(cr, bx, by - 2.6, 5.0, 2.8, 0.15);
    Sticker(cr, Hex(0xf7d3b0), by - 2.6, by + 0.2, 0.06);
    cairo_move_to(cr, bx - 0.3, by - 2.5);
    cairo_line_to(cr, bx + 2.5, by - 3.8);
    cairo_line_to(cr, bx + 5.3, by - 2.5);
    cairo_close_path(cr);
    Sticker(cr, Hex(0xe8735f), by - 3.8, by - 2.5, 0.06);
    DrawMotif(cr, Motif::clock, bx + 2.5, by - 2.75, 0.8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            RoundedRect(cr, bx + 0.4 + i * 1.15, by - 2.1 + j * 1.0, 0.7, 0.6, 0.08);
            // One gradient spans both rows, so the lower windows come out deeper in colour than
            // the upper ones.
            Sticker(cr, palette::sky, by - 2.1, by, 0.04);
        }
    // The door follows the windows because it overlaps the inner corners of the two middle ones in
    // the lower row.
    RoundedRect(cr, bx + 2.1, by - 0.7, 0.8, 0.9, 0.3);
    Sticker(cr, palette::woodDark, by - 0.7, by + 0.2, 0.05);
    Hills(cr, s, Hex(0x96d07e), 1.2, 2.4);
    // A single thick stroke that starts at the doorstep and runs off the bottom edge; it comes
    // last so that it lies over the near hill.
    cairo_move_to(cr, bx + 2.5, by + 0.2);  // the path to school
    cairo_curve_to(cr, bx + 1.0, s.y - 1.8, bx - 2.0, s.y - 1.0, bx - 3.0, s.y);
    Outline(cr, 0.5, Hex(0xf3e2c0));
}

/// A scene that melts into black at its edges, so it sits on the fade screen without a frame
/// and the white line under it reads on dark.
void OnBlack(cairo_t* cr, Vec2 s, void (*scene)(cairo_t*, Vec2)) {
    // The scene is gathered in a group first, so the fade applies once to the finished picture and
    // not to each overlapping shape.
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_scale(cr, s.x / screen.x, s.y / screen.y);  // the scene is composed for the full screen
    scene(cr, screen);
    // Ends the scaling, so the mask below is measured in the picture's own units.
    cairo_restore(cr);
    cairo_pattern_t* picture = cairo_pop_group(cr);
    // Only the mask's alpha matters. At 12 by 7 the radii are 1.4 and 6, and the picture stays
    // opaque out to 1.4 + 0.65 * 4.6 = 4.39 before it fades.
    cairo_pattern_t* mask = cairo_pattern_create_radial(s.x / 2, s.y * 0.42, s.y * 0.2, s.x / 2, s.y * 0.42, s.x * 0.5);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.65, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_matrix_t squash;  // an oval that follows the picture's shape
    // A pattern matrix maps picture points to pattern points, so stretching y by 12/7 makes the
    // oval shorter: the radius of 6 becomes 3.5 vertically. The two translations keep its centre
    // in place.
    cairo_matrix_init_translate(&squash, s.x / 2, s.y * 0.42);
    cairo_matrix_scale(&squash, 1, s.x / s.y);
    cairo_matrix_translate(&squash, -s.x / 2, -s.y * 0.42);
    cairo_pattern_set_matrix(mask, &squash);
    cairo_set_source(cr, picture);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(picture);
}

// The order is part of the naming: registration casts 0 to 3 to this type for "menu.piece.1" to
// "menu.piece.4".
enum class Piece { sunCloud, books, balloons, plane };

// Positions are fractions of the picture size, while line widths are fixed, so a resized piece
// keeps its layout but not its relative line weight.
void PaintPiece(cairo_t* cr, Vec2 s, Piece piece) {
    const double cx = s.x / 2, cy = s.y / 2;
    switch (piece) {
        case Piece::sunCloud:
            DrawMotif(cr, Motif::cloud, cx, cy + s.y * 0.1, s.x * 0.9, palette::white);
            PaintEmotionFace(cr, emotionType::happy, cx - s.x * 0.05, cy - s.y * 0.05, s.x * 0.2);
            break;
        case Piece::books:
            for (int i = 0; i < 3; ++i) {
                static constexpr std::uint32_t covers[] = {0x6bb3e0, 0xf27a6b, 0x7cc66a};
                // Books stack upward from the lowest: each is 0.16 of the height and sits 0.17
                // above the last, leaving a thin gap, with a small step to the right.
                RoundedRect(cr, s.x * (0.15 + i * 0.04), s.y * (0.62 - i * 0.17), s.x * 0.66, s.y * 0.16, 0.08);
                Sticker(cr, Hex(covers[i]), 0, s.y, 0.05);
            }
            DrawMotif(cr, Motif::star, cx + s.x * 0.22, s.y * 0.2, s.x * 0.25);
            break;
        case Piece::balloons:
            for (int i = 0; i < 3; ++i) {
                double x = cx + (i - 1) * s.x * 0.22, y = s.y * (0.28 + (i % 2) * 0.08);
                cairo_move_to(cr, x, y + s.y * 0.18);
                // The three strings start below their own hearts and meet at one point, (cx, 0.92
                // of the height).
                cairo_curve_to(cr, x + 0.1, y + s.y * 0.4, cx - 0.1, s.y * 0.75, cx, s.y * 0.92);
                Outline(cr, 0.03);
                // Left to right the hearts are 0xf2596b, 0xff9ec2 and 0xffc94a.
                DrawMotif(cr, Motif::heart, x, y, s.x * 0.36, Hex(i == 1 ? 0xff9ec2 : i ? 0xffc94a : 0xf2596b));
            }
            break;
        case Piece::plane:
            cairo_move_to(cr, s.x * 0.1, s.y * 0.55);
            cairo_line_to(cr, s.x * 0.9, s.y * 0.25);
            cairo_line_to(cr, s.x * 0.55, s.y * 0.75);
            cairo_line_to(cr, s.x * 0.45, s.y * 0.55);
            cairo_close_path(cr);
            Sticker(cr, palette::white, 0, s.y, 0.05);
            // Sticker used up the outline, so the fold from the notch to the nose is a new path.
            cairo_move_to(cr, s.x * 0.45, s.y * 0.55);
            cairo_line_to(cr, s.x * 0.9, s.y * 0.25);
            Outline(cr, 0.04);
            for (int i = 0; i < 3; ++i)
                DrawMotif(cr, Motif::sparkle, s.x * (0.12 + i * 0.12), s.y * (0.3 + i * 0.12), 0.4);
            break;
    }
}
}  // namespace

void RegisterPanelPictures() {
    AddPicture("panel.night", screen, PaintNight, screenDensity);
    AddPicture("panel.morning", screen, PaintMorning, screenDensity);
    AddPicture(
        "panel.death", shown, [](cairo_t* cr, Vec2 s) { OnBlack(cr, s, PaintDeath); }, screenDensity);
    AddPicture(
        "panel.ending", shown, [](cairo_t* cr, Vec2 s) { OnBlack(cr, s, PaintEnding); }, screenDensity);
    AddPicture("menu.bg", screen, PaintMenu, screenDensity);
    struct BoardEntry {
        const char* name;
        Vec2 size;
        Board look;
    };
    static const BoardEntry boards[] = {
        {"panel.character", {17, 8.4f}, {Hex(0xff9ec2), Hex(0xf26d8f), Motif::heart}},
        {"panel.deck", {19.5f, 11}, {Hex(0x8fd1a8), Hex(0x4fae7a), Motif::card}},
        {"panel.settings", {8, 5.4f}, {Hex(0xb9a6e8), Hex(0x8a73d0), Motif::note}},
        {"panel.tutorial", {14, 8.6f}, {Hex(0x9ec9f0), Hex(0x5b8def), Motif::book}},
    };
    // The look is copied into the painter, which therefore holds no reference to the table.
    for (const auto& b : boards)
        AddPicture(
            b.name, b.size, [look = b.look](cairo_t* cr, Vec2 s) { PaintBoard(cr, s, look); }, screenDensity);
    // A new menu piece needs an enumerator, a case in PaintPiece and a higher limit here.
    for (int i = 1; i <= 4; ++i)
        AddPicture("menu.piece." + std::to_string(i), {4, 4},
                   [piece = Piece(i - 1)](cairo_t* cr, Vec2 s) { PaintPiece(cr, s, piece); });
}
