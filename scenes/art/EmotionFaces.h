// The fifteen emotion faces: each kind has its own colour, body, expression and symbol.
#pragma once
#include <cairo.h>

#include "脚本/GameTypes.h"

void PaintEmotionFace(cairo_t* cr, emotionType kind, double cx, double cy, double radius);
