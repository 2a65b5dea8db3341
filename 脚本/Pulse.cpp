/*
 * Runs a two-leg scale tween on an entity that may die in between.
 */
#include "脚本/Pulse.h"

#include "platform/Tween.h"

Sequence PulseScale(Ref<Entity> obj, float scale, float seconds) {
    if (!obj) co_return;
    TweenScale(*obj, scale, seconds);
    co_await Wait(seconds);
    if (obj) TweenScale(*obj, 1, seconds);
}
