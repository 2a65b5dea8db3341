// A particle burst spawned for a moment at a point (hover, placement, offers), drawn at the
// sorting order its place asks for, and destroyed after 1 s.
#pragma once
#include "platform/Entity.h"

void Burst(Entity& particle, Vec3 at, int sortingOrder);
