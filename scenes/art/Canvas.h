// Registers a picture whose painter works in world units: the painter sees a canvas of
// `size` units (origin top-left, y down), so line widths and shapes keep one scale everywhere.
#pragma once
#include <cairo.h>

#include <functional>
#include <string>

#include "platform/Math.h"

using WorldPainter = std::function<void(cairo_t* cr, Vec2 size)>;

/// Pixels per world unit: sharp at 1280x720 even when a card is shown enlarged.
constexpr float sharpDensity = 128;
/// For full-screen pictures, whose soft gradients need fewer pixels.
constexpr float screenDensity = 64;

void AddPicture(const std::string& name, Vec2 size, WorldPainter painter, float density = sharpDensity);
