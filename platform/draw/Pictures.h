// The picture registry: every picture is painted in code with Cairo, once, at the size it
// is registered with, and cached by the back end as a texture.
#pragma once
#include <cairo.h>

#include <functional>
#include <string>

#include "platform/Sprite.h"

using Painter = std::function<void(cairo_t* cr, int width, int height)>;

/// The largest side of a painted picture or text: what every GPU takes as a texture.
inline constexpr int maxPaintedPixels = 4096;

class Pictures {
public:
    /// Registers a picture of `pixels` size shown at `worldSize`; the same name again replaces it.
    /// A `plain` one (one colour all over) is never painted larger: stretched, it looks the same.
    static Sprite Register(const std::string& name, int width, int height, Vec2 worldSize, Painter painter,
                           bool plain = false);
    static int count();
    static const std::string& Name(int id);
    static Vec2 WorldSize(int id);
    static int Width(int id);
    static int Height(int id);
    static bool Plain(int id);
    /// Paints picture `id` into a new ARGB32 image surface of its size times `scale`, at most
    /// `maxPaintedPixels` a side (the caller destroys it).
    static cairo_surface_t* Paint(int id, float scale = 1);
};
