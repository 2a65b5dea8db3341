// The cards are the game's own card faces, tilted apart like a hand; the face is the happy
// emotion, the first thing a week places on the grid.
#include "scenes/art/AppIcon.h"

#include <numbers>

#include "scenes/art/CardFrame.h"
#include "scenes/art/EmotionFaces.h"
#include "scenes/art/Motifs.h"

namespace {
constexpr Vec2 card{1.6f, 2.2f};
constexpr double canvas = 2.7;  // world units the icon's square spans: both tilted cards fit

// Draws a card centred on (x, y) and turned by `degrees`, leaving the context where it was.
void TiltedCard(cairo_t* cr, double x, double y, double degrees, bool arrow) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * std::numbers::pi / 180);
    cairo_translate(cr, -card.x / 2, -card.y / 2);
    PaintCardFrame(cr, card, arrow);
    cairo_restore(cr);
}
}  // namespace

void PaintAppIcon(cairo_t* cr, double side) {
    cairo_save(cr);
    cairo_scale(cr, side / canvas, side / canvas);
    TiltedCard(cr, 1.62, 1.3, 13, true);
    TiltedCard(cr, 1.1, 1.38, -9, false);
    // Larger than a card's picture well, so the face still reads at 48 pixels.
    PaintEmotionFace(cr, emotionType::happy, 1.05, 1.2, 0.62);
    DrawMotif(cr, Motif::sparkle, 2.2, 0.42, 0.42);
    cairo_restore(cr);
}
