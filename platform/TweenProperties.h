// Engine-internal: reading and writing the properties a tween or an animation clip drives.
#pragma once
#include <string>

#include "platform/Entity.h"
#include "platform/Tween.h"

namespace tweenprop {
/// Floats are held in x (and copied to y, z).
Vec3 Read(const Entity& e, TweenProperty p, const std::string& material);
/// The properties that are not the transform's own position, rotation or scale.
void WriteRest(Entity& e, TweenProperty p, const std::string& material, Vec3 v);
/// Inline for what tweens drive most, every frame: the transform.
inline void Write(Entity& e, TweenProperty p, const std::string& material, Vec3 v) {
    switch (p) {
        case TweenProperty::Position: e.SetPosition(v); return;
        case TweenProperty::Rotation: e.localRotation = v.x; return;
        case TweenProperty::Scale: e.localScale = v; return;
        default: WriteRest(e, p, material, v);
    }
}
/// Alpha of the entity's Group, else its sprite's, image's or text's colour.
float Alpha(const Entity& e);
void SetAlpha(Entity& e, float alpha);
}  // namespace tweenprop
