/*
 * Counts down in fixed steps and swaps the picture's two frames when the countdown runs out.
 */
#include "脚本/事件/SpriteAnim.h"

#include "platform/Components.h"
#include "platform/Time.h"

void SpriteAnim::Describe(Fields& f) {
    f("sprite1", sprite1.id);
    f("sprite2", sprite2.id);
    f("timer", timer);
    f("_timer", _timer);
}

void SpriteAnim::Start() { _timer = timer; }

void SpriteAnim::FixedUpdate() {
    _timer -= Time::fixedDeltaTime;
    if (_timer > 0) return;
    // Restarts in full without carrying the overshoot: a timer of 0.05 s at steps of 0.02 s flips
    // every 0.06 s.
    _timer = timer;
    if (!sprite1 || !sprite2) return;
    if (auto* renderer = entity().Get<SpriteRenderer>()) renderer->sprite = Other(renderer->sprite);
    if (auto* image = entity().Get<Image>()) image->sprite = Other(image->sprite);
}
