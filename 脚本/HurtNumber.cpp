#include "脚本/HurtNumber.h"

#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {
// Numbers from closer than this share a place; each rises a row above the last, a row being
// the text's height at its tallest stretch and the spread of the rise.
constexpr float kSamePlace = 0.3f;
constexpr float kRow = 0.75f;
}  // namespace

void HurtNumber::Describe(Fields& f) { f("origin", origin); }

void HurtNumber::Start() { StartSequence(Life()); }

Sequence HurtNumber::Life() {
    TweenScale(entity(), Vec3{0.7f, 1.3f, 1}, 0.15f);
    co_await Wait(0.15);
    TweenScale(entity(), Vec3{1.3f, 0.7f, 1}, 0.15f);
    co_await Wait(0.15);
    TweenScale(entity(), Vec3{1, 1, 1}, 0.15f);
    co_await Wait(0.5);
    TweenScale(entity(), 0, 0.2f);
    Destroy(&entity(), 0.2f);
}

Entity* HurtNumber::Float(Entity& numberTemplate, Vec3 at, const std::string& text) {
    Entity* number = Instantiate(numberTemplate, at);
    // Looks only: a number's drift must not shift the game's draws, which would make a seed's
    // week depend on when the hits land (and so on the language's typing time).
    const float u = Random::Look().Range(-0.6f, 0.6f);
    const float v = Random::Look().Range(0.5f, 0.7f);
    int below = 0;
    Scene::Current().Visit([&](Entity& e) {
        const HurtNumber* other = e.Get<HurtNumber>();
        if (other && &e != number && !e.isDestroying() && (other->origin - at).Length() < kSamePlace) ++below;
        return true;
    });
    if (auto* self = number->Get<HurtNumber>()) self->origin = at;
    TweenPosition(*number, at + Vec3{u, v + below * kRow, 0}, 0.5f);
    if (auto* label = number->GetInChildren<Text>()) label->text = text;
    return number;
}
