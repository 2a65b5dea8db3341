// Registers a picture whose painter works in world units: the painter sees a canvas of
// `size` units (origin top-left, y down), so line widths and shapes keep one scale everywhere.
#pragma once
#include <cairo.h>

#include <functional>
#include <string>

#include "platform/Math.h"

using WorldPainter = std::function<void(cairo_t* cr, Vec2 size)>;

/// Pixels per world unit a picture is registered with. The texture cache repaints at the
/// scale a picture is shown at, so this is its nominal size, not its sharpness.
constexpr float sharpDensity = 128;
/// For full-screen pictures: a nominal size that stays well inside the painting limit.
constexpr float screenDensity = 64;

void AddPicture(const std::string& name, Vec2 size, WorldPainter painter, float density = sharpDensity);
/// A picture of one colour all over (a fade): painted once, small, and stretched.
void AddPlainPicture(const std::string& name, Vec2 size, Colour colour);
