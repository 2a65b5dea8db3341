// The desk-event pictures: a small scene per motif, built from a table of props, in two
// frames that differ by a little movement (a wave, a bounce, falling rain, a blink).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "scenes/art/Canvas.h"
#include "scenes/art/EmotionFaces.h"
#include "scenes/art/Motifs.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Shapes.h"

namespace {
// Paints small storybook scenes from a data table and registers two frames of each under names
// such as "event.rain.0". A scene holds its background colours, a horizon and a list of props.
// Painting fills the sky, lays the ground over it, then draws the props in list order, so later
// ones cover earlier ones. The frame number, 0 or 1, is passed down to the props, and those that
// move shift, grow or recolour a little by it. The registered painters keep references into the
// table, so it has to stay alive and unchanged after registration.
constexpr double pi = std::numbers::pi;

// clang-format off
enum class Prop { blackboard, desk, kid, shelf, book, table, bowl, tree, sun, moon, cloud, rain, paper, clock,
                  notes, easel, ball, bus, house, bunting, stars, lamp, window, flag, worry, bolt, heart };

// One prop in a scene. The position scales with the picture but the size does not, so a picture of
// another size would spread the props out without enlarging them.
struct Placed {
    Prop prop;
    double x, y;   ///< centre, as fractions of the picture
    double size;   ///< in world units
    // Read by kid, book, window, cloud and heart; the other kinds ignore it. Window, cloud and
    // heart fall back to their own colour when the channels add up to zero, so pure black can't be
    // chosen for those.
    Rgb colour;
};
// clang-format on

struct Scene {
    // The middle part of the registered picture name, so renaming a scene changes the key its
    // pictures are stored under.
    const char* name;
    Rgb top, bottom;  ///< wall or sky
    Rgb ground;
    double horizon;  ///< where the ground starts, as a fraction of the height
    // Order is depth, back to front. In "homework" the moon shares the window's position and comes
    // after it, so it shows in front of the glass.
    std::vector<Placed> props;
};

// Marks a prop that keeps its built-in colour. Kid and book use their colour as given, so they
// need a real one.
constexpr Rgb none{};
const Rgb shirtRed = Hex(0xf27a6b), shirtBlue = Hex(0x6bb3e0), shirtGreen = Hex(0x7cc66a), shirtYellow = Hex(0xffc94a),
          shirtPink = Hex(0xff9ec2), shirtLilac = Hex(0xb9a6e8);

// Builds the table on the first call and returns the same object from then on.
// RegisterEventPictures hands out references to its elements, so returning a copy would leave
// those painters dangling.
const std::vector<Scene>& Scenes() {
    // clang-format off
    static const std::vector<Scene> scenes = {
        {"classroom", Hex(0xfbe3c4), Hex(0xf6d2a8), palette::wood, 0.72,
         {{Prop::blackboard, 0.5, 0.32, 2.2, none}, {Prop::window, 0.12, 0.3, 0.8, none},
          {Prop::desk, 0.28, 0.8, 1.0, none}, {Prop::desk, 0.72, 0.8, 1.0, none},
          {Prop::kid, 0.32, 0.66, 0.9, shirtBlue}, {Prop::kid, 0.72, 0.66, 0.9, shirtRed}}},
        {"library", Hex(0xdff0d8), Hex(0xc6e3bf), Hex(0xb08055), 0.8,
         {{Prop::shelf, 0.2, 0.45, 1.5, none}, {Prop::shelf, 0.8, 0.45, 1.5, none},
          {Prop::book, 0.5, 0.3, 0.6, Hex(0x6bb3e0)}, {Prop::kid, 0.5, 0.7, 1.0, shirtGreen}}},
        {"canteen", Hex(0xfff0c4), Hex(0xffe0a0), Hex(0xe2b07a), 0.75,
         {{Prop::window, 0.5, 0.25, 1.1, none}, {Prop::kid, 0.25, 0.62, 0.9, shirtPink},
          {Prop::kid, 0.75, 0.62, 0.9, shirtYellow}, {Prop::table, 0.5, 0.82, 2.2, none},
          {Prop::bowl, 0.38, 0.72, 0.5, none}, {Prop::bowl, 0.62, 0.72, 0.5, none}}},
        // The same canteen gone quiet: one kid and one bowl at the end of a long, empty table.
        {"lunchAlone", Hex(0xf1ead2), Hex(0xe2d8b8), Hex(0xcfa877), 0.75,
         {{Prop::window, 0.5, 0.25, 1.1, Hex(0xb9c4d6)}, {Prop::kid, 0.2, 0.62, 0.9, shirtLilac},
          {Prop::table, 0.55, 0.82, 2.6, none}, {Prop::bowl, 0.3, 0.72, 0.5, none}}},
        {"playground", Hex(0x9fd8f5), Hex(0xd8f0ff), Hex(0x8fcf74), 0.7,
         {{Prop::sun, 0.15, 0.2, 0.7, none}, {Prop::cloud, 0.6, 0.2, 0.8, none}, {Prop::tree, 0.85, 0.5, 1.4, none},
          {Prop::kid, 0.4, 0.68, 1.0, shirtRed}, {Prop::ball, 0.62, 0.72, 0.4, none}}},
        {"exam", Hex(0xe3ecf8), Hex(0xcfdcf0), Hex(0xb9a08a), 0.75,
         {{Prop::clock, 0.5, 0.22, 0.6, none}, {Prop::desk, 0.5, 0.82, 1.6, none},
          {Prop::kid, 0.5, 0.64, 1.0, shirtBlue}, {Prop::paper, 0.32, 0.7, 0.55, none},
          {Prop::worry, 0.7, 0.4, 0.35, none}}},
        {"rain", Hex(0x8d9bb3), Hex(0xb9c4d6), Hex(0x7d8a9c), 0.78,
         {{Prop::cloud, 0.3, 0.18, 1.2, Hex(0xd0d8e4)}, {Prop::cloud, 0.75, 0.14, 1.0, Hex(0xd0d8e4)},
          {Prop::rain, 0.5, 0.5, 3.6, none}, {Prop::kid, 0.5, 0.7, 1.0, shirtYellow}}},
        {"friends", Hex(0xffd9c2), Hex(0xfff0d6), Hex(0x9fd68a), 0.74,
         {{Prop::kid, 0.25, 0.66, 0.95, shirtPink}, {Prop::kid, 0.5, 0.62, 1.0, shirtBlue},
          {Prop::kid, 0.75, 0.66, 0.95, shirtGreen}, {Prop::heart, 0.38, 0.25, 0.4, none},
          {Prop::heart, 0.62, 0.2, 0.35, none}}},
        {"homework", Hex(0x5a5a9a), Hex(0x7a6fa8), Hex(0x9a7a5a), 0.74,
         {{Prop::window, 0.75, 0.3, 0.9, Hex(0x2c3566)}, {Prop::moon, 0.75, 0.3, 0.4, none},
          {Prop::lamp, 0.2, 0.55, 0.9, none}, {Prop::desk, 0.45, 0.84, 1.8, none},
          {Prop::kid, 0.45, 0.66, 1.0, shirtLilac}, {Prop::paper, 0.62, 0.75, 0.45, none}}},
        {"music", Hex(0xeadcff), Hex(0xd8c6f5), Hex(0xb59ad8), 0.78,
         {{Prop::notes, 0.5, 0.3, 1.8, none}, {Prop::kid, 0.35, 0.66, 1.0, shirtYellow},
          {Prop::kid, 0.68, 0.66, 0.95, shirtRed}}},
        {"art", Hex(0xffe6d6), Hex(0xffd4bd), Hex(0xd9b08a), 0.78,
         {{Prop::easel, 0.62, 0.55, 1.5, none}, {Prop::kid, 0.3, 0.66, 1.0, shirtGreen},
          {Prop::heart, 0.85, 0.2, 0.3, Hex(0xffc94a)}}},
        {"sports", Hex(0xa8dcf7), Hex(0xe0f4ff), Hex(0xf0a070), 0.72,
         {{Prop::flag, 0.85, 0.42, 0.9, none}, {Prop::sun, 0.12, 0.18, 0.6, none},
          {Prop::kid, 0.35, 0.64, 1.0, shirtBlue}, {Prop::kid, 0.6, 0.66, 0.95, shirtPink}}},
        {"night", Hex(0x1d2352), Hex(0x3f4688), Hex(0x2a2f66), 0.8,
         {{Prop::stars, 0.5, 0.3, 3.6, none}, {Prop::moon, 0.8, 0.22, 0.7, none}, {Prop::house, 0.3, 0.62, 1.2, none}}},
        {"home", Hex(0xffe2b8), Hex(0xffd0a0), Hex(0x9fd68a), 0.76,
         {{Prop::sun, 0.82, 0.18, 0.6, none}, {Prop::house, 0.42, 0.55, 1.5, none}, {Prop::tree, 0.82, 0.55, 1.1, none},
          {Prop::heart, 0.42, 0.12, 0.3, none}}},
        {"bus", Hex(0xb8e2f8), Hex(0xe6f6ff), Hex(0x9aa3b0), 0.74,
         {{Prop::cloud, 0.25, 0.2, 0.8, none}, {Prop::tree, 0.88, 0.48, 1.0, none}, {Prop::bus, 0.45, 0.62, 2.2, none}}},
        {"festival", Hex(0x4a3a7a), Hex(0xc77aa8), Hex(0x7a5a8a), 0.8,
         {{Prop::stars, 0.5, 0.3, 3.6, none}, {Prop::bunting, 0.5, 0.12, 4.0, none},
          {Prop::kid, 0.3, 0.68, 0.95, shirtYellow}, {Prop::kid, 0.7, 0.68, 0.95, shirtPink}, {Prop::heart, 0.5, 0.45, 0.4, none}}},
        {"final", Hex(0x2a2248), Hex(0x5a3f7a), Hex(0x3a2f55), 0.82,
         {{Prop::bolt, 0.18, 0.25, 0.7, none}, {Prop::worry, 0.6, 0.4, 1.6, none}, {Prop::kid, 0.25, 0.72, 0.8, shirtBlue}}},
    };
    // clang-format on
    return scenes;
}

// The figure spans 0.45s above y to 0.45s below it, with y at the top of the shirt. Frame 1 lifts
// the whole body by 0.04s, because y is changed before anything is drawn.
void Kid(cairo_t* cr, double x, double y, double s, Rgb shirt, int frame) {
    // A friendly classmate: bobbing and waving on the second frame.
    y -= frame * s * 0.04;
    const Rgb skin = Hex(0xffd9b8);
    RoundedRect(cr, x - s * 0.22, y, s * 0.44, s * 0.45, s * 0.16);
    Sticker(cr, shirt, y, y + s * 0.45, s * 0.035);
    // Added to the shoulder's 0.1s to place the hand. At rest the hand is at 0.15s, just under the
    // shoulder; on frame 1 it is at -0.22s, beside the head.
    const double armUp = frame ? -0.32 : 0.05;
    // The arm is stroked twice along the same line: ink at 0.08s, then skin at 0.04s. The wider
    // stroke shows as a 0.02s border on either side.
    cairo_move_to(cr, x + s * 0.2, y + s * 0.1);
    cairo_line_to(cr, x + s * 0.36, y + s * (0.1 + armUp));
    Outline(cr, s * 0.08, palette::ink);
    cairo_move_to(cr, x + s * 0.2, y + s * 0.1);
    cairo_line_to(cr, x + s * 0.36, y + s * (0.1 + armUp));
    Outline(cr, s * 0.04, skin);
    // The head comes after the shirt because its lower edge, at 0.06s below y, overlaps the
    // collar.
    Ellipse(cr, x, y - s * 0.18, s * 0.24, s * 0.24);
    Sticker(cr, skin, y - s * 0.42, y + s * 0.06, s * 0.035);
    // The hair is an arc over the top closed by a straight fringe. Its radius is slightly larger
    // than the head's, so no skin shows above it.
    cairo_arc(cr, x, y - s * 0.2, s * 0.25, pi * 1.05, pi * 1.95);
    cairo_close_path(cr);
    // Hair colour comes from the shirt, so classmates in different shirts also differ in hair.
    Sticker(cr, Darker(shirt, 0.55), y - s * 0.45, y - s * 0.2, s * 0.03);
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, x + side * s * 0.09, y - s * 0.14, s * 0.025, s * 0.035);
        SetColour(cr, palette::ink);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y - s * 0.09, s * 0.06, 0.15 * pi, 0.85 * pi);
    Outline(cr, s * 0.025);
}

void DrawProp(cairo_t* cr, const Placed& p, Vec2 s, int frame) {
    const double x = p.x * s.x, y = p.y * s.y, z = p.size, lw = 0.04;
    // Negative is up. Book and heart use this lift, and the book doubles it.
    const double bob = frame ? -0.05 : 0;
    switch (p.prop) {
        case Prop::blackboard:
            RoundedRect(cr, x - z / 2, y - z * 0.28, z, z * 0.56, 0.06);
            Sticker(cr, palette::woodDark, y - z * 0.28, y + z * 0.28, lw);
            // The writing surface is inset by 0.08 on all four sides, which leaves the wood
            // showing as a frame.
            RoundedRect(cr, x - z / 2 + 0.08, y - z * 0.28 + 0.08, z - 0.16, z * 0.56 - 0.16, 0.04);
            SetColour(cr, palette::chalk);
            cairo_fill(cr);
            cairo_move_to(cr, x - z * 0.35, y - z * 0.08);
            // The upper chalk line grows on frame 1, from 0.23z to 0.35z long, as if someone were
            // writing.
            cairo_line_to(cr, x - z * (frame ? 0.0 : 0.12), y - z * 0.08);
            cairo_move_to(cr, x - z * 0.35, y + z * 0.06);
            cairo_line_to(cr, x + z * 0.1, y + z * 0.06);
            Outline(cr, 0.035, palette::white, 0.7);
            DrawMotif(cr, Motif::star, x + z * 0.3, y - z * 0.04, z * 0.18);
            break;
        case Prop::window:
            RoundedRect(cr, x - z / 2, y - z * 0.4, z, z * 0.8, 0.06);
            Sticker(cr, palette::wood, y - z * 0.4, y + z * 0.4, lw);
            RoundedRect(cr, x - z / 2 + 0.06, y - z * 0.4 + 0.06, z - 0.12, z * 0.8 - 0.12, 0.03);
            // A scene may tint the glass, as the night window in "homework" does; otherwise it
            // shows the sky colour.
            SetColour(cr, p.colour.r + p.colour.g + p.colour.b > 0 ? p.colour : palette::sky);
            cairo_fill(cr);
            cairo_move_to(cr, x, y - z * 0.4);
            cairo_line_to(cr, x, y + z * 0.4);
            Outline(cr, 0.05, palette::wood);
            break;
        case Prop::desk:
        case Prop::table:
            // Desk and table share one shape and differ in the colour of the top. Thickness and
            // leg length are fixed, so a larger size makes the piece wider but not taller.
            RoundedRect(cr, x - z / 2, y - 0.07, z, 0.16, 0.05);
            Sticker(cr, p.prop == Prop::desk ? palette::wood : Hex(0xf2f2f2), y - 0.07, y + 0.09, lw);
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, x + side * (z / 2 - 0.12), y + 0.09);
                cairo_line_to(cr, x + side * (z / 2 - 0.12), y + 0.4);
                Outline(cr, 0.06);
            }
            break;
        case Prop::kid: Kid(cr, x, y, z, p.colour, frame); break;
        case Prop::shelf:
            RoundedRect(cr, x - z * 0.3, y - z / 2, z * 0.6, z, 0.05);
            Sticker(cr, palette::woodDark, y - z / 2, y + z / 2, lw);
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 4; ++i) {
                    static constexpr std::uint32_t spines[] = {0xf27a6b, 0x6bb3e0, 0xffc94a, 0x7cc66a, 0xb9a6e8};
                    double bx = x - z * 0.24 + i * z * 0.12, by = y - z * 0.45 + row * z * 0.32;
                    RoundedRect(cr, bx, by, z * 0.1, z * 0.26, 0.02);
                    // Four books a row against five colours shifts the pattern on each shelf: the
                    // rows use 0 1 2 3, then 4 0 1 2, then 3 4 0 1, so no colour stands directly
                    // above itself.
                    SetColour(cr, Hex(spines[(row * 4 + i) % 5]));
                    cairo_fill(cr);
                }
            break;
        case Prop::book: DrawMotif(cr, Motif::book, x, y + bob * 2, z, p.colour); break;
        case Prop::bowl:
            // The arc runs through the bottom, and closing it draws the flat rim.
            cairo_arc(cr, x, y - z * 0.1, z * 0.4, 0, pi);
            cairo_close_path(cr);
            Sticker(cr, palette::white, y - z * 0.1, y + z * 0.3, 0.03);
            for (int i = -1; i <= 1; ++i) {  // steam
                double sx = x + i * z * 0.2;
                cairo_move_to(cr, sx, y - z * 0.2);
                // The two control points lean to opposite sides, which gives an S shape. The frame
                // swaps them, so the steam appears as its mirror image.
                cairo_curve_to(cr, sx + (frame ? 0.08 : -0.08), y - z * 0.4, sx - (frame ? 0.08 : -0.08), y - z * 0.55,
                               sx, y - z * 0.75);
                Outline(cr, 0.03, palette::white, 0.8);
            }
            break;
        case Prop::tree:
            // The trunk goes first so that the crown covers its top. The crown alone sways, by
            // 0.03 either way.
            RoundedRect(cr, x - z * 0.07, y, z * 0.14, z * 0.45, 0.04);
            Sticker(cr, palette::woodDark, y, y + z * 0.45, lw);
            DrawMotif(cr, Motif::cloud, x + (frame ? 0.03 : -0.03), y - z * 0.1, z * 0.75, palette::leaf);
            break;
        case Prop::sun: DrawMotif(cr, Motif::sun, x, y, z * (frame ? 1.06 : 1.0)); break;
        case Prop::moon: DrawMotif(cr, Motif::moon, x, y, z); break;
        case Prop::cloud:
            DrawMotif(cr, Motif::cloud, x + (frame ? 0.08 : 0), y, z,
                      p.colour.r + p.colour.g + p.colour.b > 0 ? p.colour : palette::white);
            break;
        case Prop::rain:
            for (int i = 0; i < 18; ++i) {
                // Multiplying the index by a fraction and keeping the remainder scatters the drops
                // without random numbers, so the picture comes out the same each time it is
                // painted. Frame 1 moves a drop half the 1.6 fall height: drop 1 goes from 0.37 to
                // 0.87, while drop 2 goes from 0.74 past the end and wraps to 0.24.
                double rx = x - z / 2 + std::fmod(i * 0.61, 1.0) * z,
                       ry = y - 0.6 + std::fmod(i * 0.37 + frame * 0.5, 1.0) * 1.6;
                cairo_move_to(cr, rx, ry);
                cairo_line_to(cr, rx - 0.05, ry + 0.22);
                Outline(cr, 0.04, Hex(0xe6f0ff), 0.85);
            }
            break;
        case Prop::paper:
            // The sheet is drawn round its own centre and tilted by 0.15 radians, about 9 degrees,
            // anticlockwise. Without the save and restore the tilt would carry over to the props
            // that follow.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.15);
            RoundedRect(cr, -z * 0.35, -z * 0.45, z * 0.7, z * 0.9, 0.04);
            Sticker(cr, palette::white, -z * 0.45, z * 0.45, 0.03);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, -z * 0.22, -z * 0.2 + i * z * 0.18);
                cairo_line_to(cr, z * 0.22, -z * 0.2 + i * z * 0.18);
                Outline(cr, 0.02, Hex(0x9ec1e8));
            }
            Lettering(cr, "A+", z * 0.28, z * 0.1, -z * 0.32, palette::heartRed);
            cairo_restore(cr);
            break;
        case Prop::clock: DrawMotif(cr, Motif::clock, x + (frame ? 0.02 : -0.02), y, z); break;
        // Neighbouring notes move in opposite directions. On frame 0 the middle one is up and the
        // outer two are down, and frame 1 swaps them.
        case Prop::notes:
            for (int i = 0; i < 3; ++i)
                DrawMotif(cr, Motif::note, x - z * 0.3 + i * z * 0.3, y + ((i + frame) % 2 ? -0.12 : 0.08), z * 0.25,
                          Hex(i == 1 ? 0x6bb3e0 : 0xb06fd6));
            break;
        case Prop::easel:
            // The legs are drawn before the canvas, which hides the point where they meet.
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, x, y - z * 0.45);
                cairo_line_to(cr, x + side * z * 0.3, y + z * 0.5);
                Outline(cr, 0.06, palette::woodDark);
            }
            RoundedRect(cr, x - z * 0.35, y - z * 0.4, z * 0.7, z * 0.55, 0.04);
            Sticker(cr, palette::white, y - z * 0.4, y + z * 0.15, lw);
            DrawMotif(cr, Motif::flower, x, y - z * 0.12, z * 0.3);
            // The blue dab slides by 0.05z between the frames, so the painting seems to be in
            // progress.
            Ellipse(cr, x - z * 0.2 + frame * z * 0.05, y - z * 0.28, z * 0.06, z * 0.06);
            SetColour(cr, Hex(0x6bb3e0));
            cairo_fill(cr);
            break;
        case Prop::ball:
            // On frame 1 the ball is 0.8 of its diameter off the ground, which is 0.32 for the
            // playground's ball of 0.4.
            Ellipse(cr, x, y - (frame ? z * 0.8 : 0), z / 2, z / 2);
            Sticker(cr, Hex(0xff8a5a), y - z, y + z, lw);
            break;
        case Prop::bus:
            cairo_save(cr);
            // The bounce applies to the body and windows. The wheels are drawn after the restore,
            // so they stay on the road.
            cairo_translate(cr, 0, frame ? -0.04 : 0);
            RoundedRect(cr, x - z / 2, y - z * 0.25, z, z * 0.45, z * 0.08);
            Sticker(cr, palette::gold, y - z * 0.25, y + z * 0.2, lw);
            for (int i = 0; i < 4; ++i) {
                RoundedRect(cr, x - z * 0.42 + i * z * 0.21, y - z * 0.18, z * 0.16, z * 0.14, 0.03);
                Sticker(cr, palette::sky, y - z * 0.18, y - z * 0.04, 0.025);
            }
            cairo_restore(cr);
            for (double dx : {-0.3, 0.3}) {
                Ellipse(cr, x + dx * z, y + z * 0.2, z * 0.08, z * 0.08);
                Sticker(cr, Hex(0x555566), y + z * 0.12, y + z * 0.28, 0.03);
            }
            break;
        case Prop::house:
            RoundedRect(cr, x - z * 0.35, y - z * 0.1, z * 0.7, z * 0.5, 0.05);
            Sticker(cr, Hex(0xfbe1c0), y - z * 0.1, y + z * 0.4, lw);
            // The eaves sit 0.02z below the top of the wall, so no gap shows between wall and
            // roof.
            cairo_move_to(cr, x - z * 0.45, y - z * 0.08);
            cairo_line_to(cr, x, y - z * 0.45);
            cairo_line_to(cr, x + z * 0.45, y - z * 0.08);
            cairo_close_path(cr);
            Sticker(cr, Hex(0xe8735f), y - z * 0.45, y, lw);
            RoundedRect(cr, x - z * 0.12, y + z * 0.02, z * 0.24, z * 0.2, 0.03);
            Sticker(cr, frame ? Hex(0xffe08a) : Hex(0xffd27a), y, y + z * 0.22, 0.03);
            break;
        case Prop::bunting:
            cairo_move_to(cr, x - z / 2, y - 0.1);
            cairo_curve_to(cr, x - z / 4, y + 0.25, x + z / 4, y + 0.25, x + z / 2, y - 0.1);
            Outline(cr, 0.03);
            for (int i = 0; i < 9; ++i) {
                static constexpr std::uint32_t flags[] = {0xf2596b, 0xffc94a, 0x6bb3e0, 0x7cc66a};
                // Puts the flags close to the string without evaluating the curve. The string sags
                // 0.75 of its control depth of 0.35, and the sine reaches the same depth at the
                // middle: flag 4 has t = 0.5 and hangs at y + 0.1625. A change to the curve's
                // control points needs the same change here.
                double t = (i + 0.5) / 9, fx = x - z / 2 + t * z, fy = y - 0.1 + 0.35 * std::sin(t * pi) * 0.75;
                double sway = frame ? 0.05 : -0.05;
                cairo_move_to(cr, fx - 0.12, fy);
                cairo_line_to(cr, fx + 0.12, fy);
                // Only the tip moves, by 0.05 to either side; the upper corners stay on the
                // string.
                cairo_line_to(cr, fx + sway, fy + 0.3);
                cairo_close_path(cr);
                Sticker(cr, Hex(flags[i % 4]), fy, fy + 0.3, 0.025);
            }
            break;
        case Prop::stars:
            for (int i = 0; i < 14; ++i) {
                double sx = x - z / 2 + std::fmod(i * 0.377, 1.0) * z, sy = y - 0.6 + std::fmod(i * 0.61, 1.0) * 1.0;
                // Every third star is large, and the frame moves the choice along: stars 0, 3, 6,
                // 9 and 12 on frame 0, then 2, 5, 8 and 11 on frame 1.
                bool twinkle = (i + frame) % 3 == 0;
                DrawMotif(cr, Motif::sparkle, sx, sy, twinkle ? 0.22 : 0.12, Hex(0xfff3b0));
            }
            break;
        case Prop::lamp:
            cairo_move_to(cr, x, y + z * 0.35);
            cairo_line_to(cr, x + z * 0.1, y - z * 0.1);
            cairo_line_to(cr, x + z * 0.3, y - z * 0.2);
            Outline(cr, 0.05);
            // The shade is drawn over the end of the arm and hides it.
            cairo_move_to(cr, x + z * 0.15, y - z * 0.3);
            cairo_line_to(cr, x + z * 0.45, y - z * 0.3);
            cairo_line_to(cr, x + z * 0.38, y - z * 0.1);
            cairo_line_to(cr, x + z * 0.22, y - z * 0.1);
            cairo_close_path(cr);
            Sticker(cr, palette::gold, y - z * 0.3, y - z * 0.1, 0.03);
            // The pool of light is translucent and drawn last, so it tints the lamp's stand as
            // well as what was painted before. It brightens on frame 1.
            Ellipse(cr, x + z * 0.3, y + z * 0.15, z * 0.4, z * 0.25);
            SetColour(cr, Hex(0xfff0a0), frame ? 0.35 : 0.25);
            cairo_fill(cr);
            break;
        case Prop::flag:
            cairo_move_to(cr, x, y + z / 2);
            cairo_line_to(cr, x, y - z / 2);
            Outline(cr, 0.05);
            cairo_move_to(cr, x, y - z / 2);
            // The frame moves the control point nearest the pole by 0.13z, and the lower edge
            // moves by the same amount, so the cloth ripples without changing its thickness.
            cairo_curve_to(cr, x + z * 0.2, y - z * (frame ? 0.55 : 0.42), x + z * 0.3, y - z * 0.38, x + z * 0.45,
                           y - z * 0.4);
            cairo_line_to(cr, x + z * 0.45, y - z * 0.1);
            cairo_curve_to(cr, x + z * 0.3, y - z * 0.08, x + z * 0.2, y - z * (frame ? 0.25 : 0.12), x, y - z * 0.15);
            cairo_close_path(cr);
            Sticker(cr, palette::heartRed, y - z / 2, y, 0.03);
            break;
        // Reuses the anxious emotion face, trembling by 0.04 to each side. That painter takes a
        // radius, hence half the size.
        case Prop::worry: PaintEmotionFace(cr, emotionType::anxious, x + (frame ? 0.04 : -0.04), y, z * 0.5); break;
        case Prop::bolt:
            // The bolt exists on frame 1 alone, so it flashes when the frames alternate.
            if (frame) DrawMotif(cr, Motif::bolt, x, y, z, Hex(0xfff08a));
            break;
        case Prop::heart: {
            Rgb c = p.colour.r + p.colour.g + p.colour.b > 0 ? p.colour : palette::heartRed;
            // Rises and grows by a tenth on frame 1, like a beat.
            DrawMotif(cr, Motif::heart, x, y + bob, z * (frame ? 1.1 : 1.0), c);
            break;
        }
    }
}

// Paints one whole frame: a rounded panel with the scene clipped inside it and an ink border on
// top.
void PaintEvent(cairo_t* cr, Vec2 s, const Scene& scene, int frame) {
    RoundedRect(cr, 0.06, 0.06, s.x - 0.12, s.y - 0.12, 0.25);
    cairo_save(cr);
    // Keeps the path after clipping, because the fill below paints the sky into the same rounded
    // panel.
    cairo_clip_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, s.y);
    cairo_pattern_add_color_stop_rgb(g, 0, scene.top.r, scene.top.g, scene.top.b);
    // The gradient covers the full height and the ground hides its lower part. With a horizon of
    // 0.7 the sky has gone 70 percent of the way to the bottom colour where the ground begins.
    cairo_pattern_add_color_stop_rgb(g, 1, scene.bottom.r, scene.bottom.g, scene.bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this drops just the one held here.
    cairo_pattern_destroy(g);
    // The rectangle is a full picture high and runs past the lower edge; the clip trims it and
    // rounds its corners.
    cairo_rectangle(cr, 0, s.y * scene.horizon, s.x, s.y);
    FillSoft(cr, scene.ground, s.y * scene.horizon, s.y);
    // Empties the path so the first prop starts afresh. A leftover point would be joined by a line
    // to a prop that opens with an arc.
    cairo_new_path(cr);
    for (const Placed& p : scene.props) DrawProp(cr, p, s, frame);
    cairo_restore(cr);
    // The fill used up the first path, so it is built again. Drawn after the restore, the border
    // isn't cut in half by the clip, and its outer 0.035 fits in the 0.06 margin.
    RoundedRect(cr, 0.06, 0.06, s.x - 0.12, s.y - 0.12, 0.25);
    Outline(cr, 0.07);
}
}  // namespace

// Registers two pictures for each of the seventeen scenes, 34 in all. The loop variable must stay
// a reference: the painters capture the table's element through it, and a copy would be gone by
// the time they run. frame is captured by value for the same reason.
void RegisterEventPictures() {
    for (const Scene& scene : Scenes())
        for (int frame = 0; frame < 2; ++frame)
            AddPicture("event." + std::string(scene.name) + "." + std::to_string(frame), {4.2f, 3.1f},
                       [&scene, frame](cairo_t* cr, Vec2 s) { PaintEvent(cr, s, scene, frame); });
}
