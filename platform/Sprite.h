// A handle to a picture that the drawing code makes (procedurally) and caches.
// Behaviours hold Sprites; only the drawing code knows how a picture is painted.
#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"

struct Sprite {
    int id = -1;  ///< index in the picture registry; -1 draws nothing
    constexpr bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return id >= 0; }
    /// The registered picture of that name (an empty Sprite when there is none).
    static Sprite Named(std::string_view name);
    /// Registered name, native size in world units.
    std::string name() const;
    Vec2 size() const;
};
