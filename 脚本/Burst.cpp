/*
 * Spawns a copy of a particle entity, sets its sorting order and schedules its destruction.
 */
#include "脚本/Burst.h"

#include "platform/Behaviour.h"
#include "platform/Components.h"

void Burst(Entity& particle, Vec3 at, int sortingOrder) {
    Entity* burst = Behaviour::Instantiate(particle, at);
    if (auto* particles = burst->GetInChildren<Particles>()) particles->sortingOrder = sortingOrder;
    Behaviour::Destroy(burst, 1);
}
