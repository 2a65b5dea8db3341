// Engine-internal: reading and writing the properties a tween or an animation clip drives.
#pragma once
#include <string>

#include "platform/Tween.h"

class Entity;

namespace tweenprop {
/// Floats are held in x (and copied to y, z).
Vec3 Read(const Entity& e, TweenProperty p, const std::string& material);
void Write(Entity& e, TweenProperty p, const std::string& material, Vec3 v);
/// Alpha of the entity's Group, else its sprite's, image's or text's colour.
float Alpha(const Entity& e);
void SetAlpha(Entity& e, float alpha);
}  // namespace tweenprop
