// What a behaviour asks of its scene: sequences, delayed calls, cloning and destroying.
#include "platform/Behaviour.h"

#include "platform/SceneImpl.h"
#include "platform/Time.h"

// Passes a behaviour's requests to the scene of the entity concerned, with sequences and delayed
// calls filed in its scheduler under the entity's id. Destroying a behaviour that awoke but never
// started also takes it off the shared count.
Behaviour::~Behaviour() {
    if (m_awoken && !m_started) --s_awaitingStart;
}

// A type named without MW_BEHAVIOUR may override anything.
unsigned Behaviour::OverriddenHooks() const { return hook::All; }

void Behaviour::StartSequence(Sequence sequence) {
    entity().scene().m->scheduler.Start(entity().id(), std::move(sequence), entity().RunsInPause());
}

void Behaviour::Invoke(std::function<void()> fn, float seconds) {
    const bool unpaused = entity().RunsInPause();
    // The due time must be on the clock the entity follows: 2 s asked for at 10 s falls due at 12
    // s.
    const double now = unpaused ? Time::unpausedTime() : Time::time();
    entity().scene().m->scheduler.Invoke(entity().id(), std::move(fn), now + seconds, unpaused);
}

Entity* Behaviour::Instantiate(Entity& original, Vec3 position, float rotation, Entity* parent) {
    return &original.scene().Clone(original, position, rotation, parent);
}

Entity* Behaviour::Instantiate(Entity& original, Entity* parent) { return &original.scene().Clone(original, parent); }

void Behaviour::Destroy(Entity* entity, float delay) {
    if (entity) entity->scene().Destroy(*entity, delay);
}
