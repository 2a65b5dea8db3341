// Small symbols shared by card pictures, emotion faces, event scenes and panels. Each one
// is drawn as a sticker inside a box of `size` centred on (cx, cy).
#pragma once
#include <cairo.h>

#include "scenes/art/Palette.h"

enum class Motif {
    heart,
    star,
    sparkle,
    bolt,
    shield,
    clock,
    book,
    lock,
    card,
    energy,
    burst,
    plus,
    dice,
    bone,
    crown,
    flame,
    zzz,
    drop,
    vein,
    sweat,
    question,
    exclaim,
    moon,
    ellipsis,
    battery,
    brokenHeart,
    scribble,
    cloud,
    note,
    sun,
    flower
};

/// The colour a motif has when the caller has no reason to tint it.
Rgb MotifColour(Motif motif);
void DrawMotif(cairo_t* cr, Motif motif, double cx, double cy, double size, Rgb colour);
inline void DrawMotif(cairo_t* cr, Motif motif, double cx, double cy, double size) {
    DrawMotif(cr, motif, cx, cy, size, MotifColour(motif));
}
