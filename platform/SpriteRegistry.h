// What the engine knows of every registered picture: its name and sizes. The drawing code
// adds the painters beside it (draw/Pictures), so the scene reads sizes without linking Cairo.
#pragma once
#include <string>

#include "platform/Sprite.h"

struct SpriteInfo {
    std::string name;
    int width = 1, height = 1;  ///< pixels it is painted at before scaling
    Vec2 worldSize;
    bool plain = false;  ///< one colour all over: painted at its own pixels and stretched
};

namespace SpriteRegistry {
/// Adds a picture, or replaces the one of the same name; returns its id.
int Put(SpriteInfo info);
int Count();
/// The entry of `id`, or null when there is none.
const SpriteInfo* Find(int id);
}  // namespace SpriteRegistry
