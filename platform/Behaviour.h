// The base of every game class. The scene calls the lifecycle in the frame's order
// (Awake and OnEnable when attached or cloned, Start before the first Update, Update,
// FixedUpdate, trigger reports, OnDestroy). Sequences and delayed calls started here belong
// to this behaviour's entity and stop when it is destroyed.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Fields.h"
#include "platform/Sequence.h"

class Behaviour;
namespace lifecycle {
void Activate(Behaviour& b);
void Deactivate(Behaviour& b);
}  // namespace lifecycle

class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Entity& /*other*/) {}
    virtual void OnTriggerStay(Entity& /*other*/) {}
    virtual void OnTriggerExit(Entity& /*other*/) {}
    virtual void OnDestroy() {}
    /// Lists the fields by name, in declaration order: for the dump and for cloning.
    virtual void Describe(Fields& /*fields*/) {}

    /// Runs the sequence's first step now, then on from the frame's sequence step.
    void StartSequence(Sequence sequence);
    /// Calls `fn` after `seconds` of game time, at the frame's delayed-call step; never inside
    /// this call, even for 0 s.
    void Invoke(std::function<void()> fn, float seconds);

    /// Clones a template (or any entity) at a world position, optionally under a parent.
    static Entity* Instantiate(Entity& original, Vec3 position, float rotation = 0, Entity* parent = nullptr);
    static Entity* Instantiate(Entity& original, Entity* parent);
    /// Destroys at the end of this frame, or after `delay` seconds of game time.
    static void Destroy(Entity* entity, float delay = 0);

    bool started() const { return m_started; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o) {}

private:
    friend class Scene;
    friend void lifecycle::Activate(Behaviour& b);
    friend void lifecycle::Deactivate(Behaviour& b);
    bool m_started = false;
    bool m_awoken = false;
};

/// Names a behaviour type and gives it its copy for cloning (field values are copied).
#define MW_BEHAVIOUR(T) MW_COMPONENT(T)

/// The one behaviour of type T in the current scene, cached in `cache` and found again
/// whenever the cached one has been destroyed (as after a change of scene).
template <class T>
T* FindInstance(Ref<T>& cache);

// FindInstance is defined with the Scene; included last so either header can come first.
#include "platform/Scene.h"
