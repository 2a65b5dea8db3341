#include "脚本/HurtNumber.h"

#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Tween.h"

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
    float u = Random::Range(-0.6f, 0.6f);
    float v = Random::Range(0.5f, 0.7f);
    TweenPosition(*number, at + Vec3{u, v, 0}, 0.5f);
    if (auto* label = number->GetInChildren<Text>()) label->text = text;
    return number;
}
