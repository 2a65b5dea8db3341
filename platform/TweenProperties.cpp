// The properties tweens drive, in one place so that tweens and animator clips agree.
#include "platform/TweenProperties.h"

#include "platform/Components.h"
#include "platform/Entity.h"

namespace tweenprop {
namespace {
/// The alpha an entity's look is faded by, in order of precedence.
float* AlphaSlot(const Entity& e) {
    // The first component found wins, so an entity with both a Group and an Image fades through
    // its Group, and its Image colour is reached only by ImageAlpha. The pointer leads into the
    // component itself, so use it at once rather than keep it.
    if (auto* g = e.Get<Group>()) return &g->alpha;
    if (auto* s = e.Get<SpriteRenderer>()) return &s->colour.a;
    if (auto* i = e.Get<Image>()) return &i->colour.a;
    if (auto* t = e.Get<Text>()) return &t->colour.a;
    return nullptr;
}
Vec3 Splat(float v) { return {v, v, v}; }
}  // namespace

float Alpha(const Entity& e) {
    const float* a = AlphaSlot(e);
    // With nothing to fade, alpha reads as 1 and SetAlpha does nothing, so a value set there does
    // not read back.
    return a ? *a : 1;
}

void SetAlpha(Entity& e, float alpha) {
    if (float* a = AlphaSlot(e)) *a = alpha;
}

Vec3 Read(const Entity& e, TweenProperty p, const std::string& material) {
    switch (p) {
        case TweenProperty::Position: return e.position();
        case TweenProperty::PositionX: return Splat(e.position().x);
        case TweenProperty::PositionY: return Splat(e.position().y);
        case TweenProperty::Rotation: return Splat(e.localRotation);
        case TweenProperty::Scale: return e.localScale;
        case TweenProperty::Alpha: return Splat(Alpha(e));
        case TweenProperty::ImageAlpha: {
            auto* i = e.Get<Image>();
            return Splat(i ? i->colour.a : 1);
        }
        case TweenProperty::FillAmount: {
            auto* i = e.Get<Image>();
            return Splat(i ? i->fillAmount : 0);
        }
        case TweenProperty::MaterialFloat: {
            auto* s = e.Get<SpriteRenderer>();
            return Splat(s ? s->GetFloat(material) : 0);
        }
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

void WriteRest(Entity& e, TweenProperty p, const std::string& material, Vec3 v) {
    switch (p) {
        // Write handles these three itself and sends the rest here. Dropping one of its cases
        // while this branch still calls back would make the two recurse without end.
        case TweenProperty::Position:
        case TweenProperty::Rotation:
        case TweenProperty::Scale: Write(e, p, material, v); break;
        case TweenProperty::PositionX: {
            // Starts from the current position so that y and z survive the write.
            Vec3 w = e.position();
            w.x = v.x;
            e.SetPosition(w);
            break;
        }
        case TweenProperty::PositionY: {
            Vec3 w = e.position();
            // The new y comes in v.x, as for every single float: from (1, 3, 0), writing {5, 5, 5}
            // gives (1, 5, 0).
            w.y = v.x;
            e.SetPosition(w);
            break;
        }
        case TweenProperty::Alpha: SetAlpha(e, v.x); break;
        case TweenProperty::ImageAlpha:
            if (auto* i = e.Get<Image>()) i->colour.a = v.x;
            break;
        case TweenProperty::FillAmount:
            if (auto* i = e.Get<Image>()) i->fillAmount = v.x;
            break;
        case TweenProperty::MaterialFloat:
            if (auto* s = e.Get<SpriteRenderer>()) s->SetFloat(material, v.x);
            break;
    }
}
}  // namespace tweenprop
