// The scale pulse that several controllers run as their own sequence: out to a scale and
// back to 1, each leg and the wait between them taking `seconds`.
#pragma once
#include "platform/Entity.h"
#include "platform/Sequence.h"

Sequence PulseScale(Ref<Entity> obj, float scale, float seconds);
