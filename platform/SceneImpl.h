// Engine-internal: what a scene keeps besides its tree: scheduler, trigger contacts,
// destruction queues and the fixed-step clock.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/FrameKinds.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/TriggerWorld.h"

struct Scene::Impl {
    Scheduler scheduler;
    TriggerWorld triggers;
    std::vector<EntityId> destroyNow;
    struct Delayed {
        EntityId id;
        double due;  // game time, or unpaused time where the entity runs in the pause
        bool unpaused;
    };
    std::vector<Delayed> destroyLater;
    double fixedAccumulator = 0;
    double pausedAccumulator = 0;  // the fixed steps of the pause
    long long fixedSteps = 0;
    /// While the builder runs, Awake and OnEnable wait until the whole scene is made.
    bool building = false;
    mutable EntityId camera;
    // The frame's lists, kept so that a settled scene's frame allocates none.
    std::vector<Entity*> tree;
    std::uint64_t shape = 0, treeListedAt = ~std::uint64_t{0};  // changes counted, and when `tree` was listed
    unsigned kinds = 0;                                         // every frame kind and hook the listed tree holds
    /// The listed tree's entities of one frame kind or hook, in tree order: a pass over them
    /// skips the many entities that have nothing for it. Listed with `tree`, and as stale.
    struct KindList {
        unsigned bits;
        std::vector<Entity*> entities;
    };
    std::array<KindList, 8> byKind{{{framekind::bit<Slider>, {}},
                                    {framekind::bit<Particles>, {}},
                                    {framekind::bit<AudioSource>, {}},
                                    {framekind::bit<Animator>, {}},
                                    {framekind::bit<TriggerArea>, {}},
                                    {hook::FixedUpdate, {}},
                                    {hook::Start, {}},
                                    {hook::Update, {}}}};
    /// The list of `bits`, one of byKind's.
    const std::vector<Entity*>& With(unsigned bits) const {
        for (const KindList& list : byKind)
            if (list.bits == bits) return list.entities;
        return tree;
    }
    std::vector<Behaviour*> due;
};

/// Refills `out` with the entities under `roots` in tree order.
void FillTreeOrder(const std::vector<Entity*>& roots, std::vector<Entity*>& out);

namespace lifecycle {
/// Awake once, then OnEnable (when enabled): the entity has become active.
void Activate(Behaviour& b);
/// OnDisable of a behaviour that had been activated.
void Deactivate(Behaviour& b);
}  // namespace lifecycle
