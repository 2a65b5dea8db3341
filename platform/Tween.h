// Tweens: a property of an entity eased from its current value to a target over a duration.
// Each tween belongs to its target entity and ends silently when the target is gone. A new
// tween of a property that a live tween of the same target drives takes it over (the older
// one is killed), so behaviours that restart tweens every frame keep one per property.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Ease.h"
#include "platform/Math.h"

class Entity;

enum class TweenProperty {
    Position,       ///< world position (x, y, z)
    PositionX,      ///< world x
    PositionY,      ///< world y
    Rotation,       ///< local rotation about the view axis, degrees
    Scale,          ///< local scale
    Alpha,          ///< the entity's Group alpha, else its sprite's, image's or text's colour alpha
    ImageAlpha,     ///< the entity's Image colour alpha, even under a Group of its own
    FillAmount,     ///< the entity's Image fill amount
    MaterialFloat,  ///< a float of the sprite renderer's material ("_FlashAmount")
};

/// A handle to a running tween. Killing twice, or killing a finished tween, is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint32_t id) : m_id(id) {}
    /// Stops it where it is.
    void Kill();
    bool IsActive() const;
    /// Chained settings; each returns the handle.
    Tween& SetEase(Ease ease);
    /// Run on unscaled time (Time::unscaledDeltaTime) instead of game time.
    Tween& SetRealtime(bool realtime = true);
    Tween& SetDelay(float seconds);
    /// Start from `value` (now) and go to the target given at creation.
    Tween& From(Vec3 value);
    Tween& From(float value) { return From(Vec3{value, value, value}); }
    /// Swap: start at the target given at creation and go to the current value.
    Tween& From();
    Tween& OnComplete(std::function<void()> fn);
    std::uint32_t id() const { return m_id; }

private:
    std::uint32_t m_id = 0;
};

Tween TweenPosition(Entity& e, Vec3 to, float duration);
Tween TweenPositionX(Entity& e, float to, float duration);
Tween TweenPositionY(Entity& e, float to, float duration);
Tween TweenRotation(Entity& e, float degrees, float duration);
Tween TweenScale(Entity& e, Vec3 to, float duration);
inline Tween TweenScale(Entity& e, float to, float duration) { return TweenScale(e, Vec3{to, to, to}, duration); }
Tween TweenAlpha(Entity& e, float to, float duration);
/// The Image's own alpha, for an entity whose Group must keep fading its whole subtree.
Tween TweenImageAlpha(Entity& e, float to, float duration);
Tween TweenFill(Entity& e, float to, float duration);
Tween TweenMaterialFloat(Entity& e, const std::string& property, float to, float duration);
/// Kills every tween of the entity, where it is.
void KillTweens(Entity& e);
/// The local scale a live tween takes the entity to, if one drives its scale.
std::optional<Vec3> ScaleTweenTarget(const Entity& e);
/// Engine side: advances every tween by this frame's game, unscaled or unpaused time.
void AdvanceTweens(float gameSeconds, float realSeconds, float unpausedSeconds);
