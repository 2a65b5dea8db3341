// The base of every game class. The scene calls the lifecycle in the frame's order
// (Awake and OnEnable when attached or cloned, Start before the first Update, Update,
// FixedUpdate, trigger reports, OnDestroy). Sequences and delayed calls started here belong
// to this behaviour's entity and stop when it is destroyed.
#pragma once
#include <functional>
#include <type_traits>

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
    /// Engine side: behaviours awoken and not yet started, in every scene.
    static int AwaitingStart() { return s_awaitingStart; }

    /// Engine side: the calls of the frame and of trigger reports that this type overrides
    /// (hook:: bits), so that the others are never made. MW_BEHAVIOUR answers for its type.
    virtual unsigned OverriddenHooks() const;
    /// OverriddenHooks, asked once when the behaviour is attached.
    unsigned hooks() const { return m_hooks; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o) {}
    ~Behaviour() override;

private:
    friend class Scene;
    friend class Entity;
    friend void lifecycle::Activate(Behaviour& b);
    friend void lifecycle::Deactivate(Behaviour& b);
    unsigned m_hooks = 0;
    bool m_started = false;
    bool m_awoken = false;
    static inline int s_awaitingStart = 0;
};

namespace hook {
inline constexpr unsigned Update = 1u << 16, FixedUpdate = 1u << 17, TriggerEnter = 1u << 18, TriggerStay = 1u << 19,
                          TriggerExit = 1u << 20;
inline constexpr unsigned All = Update | FixedUpdate | TriggerEnter | TriggerStay | TriggerExit;
/// Every behaviour has it: Start is due whether overridden or not, since Update waits for it.
inline constexpr unsigned Start = 1u << 21;

/// `bit` when the member named through a type is that type's own or an intermediate
/// base's override, not Behaviour's empty one.
template <class C, class... Args>
constexpr unsigned If(void (C::*)(Args...), unsigned bit) {
    return std::is_same_v<C, Behaviour> ? 0 : bit;
}
}  // namespace hook

/// Names a behaviour type, gives it its copy for cloning (field values are copied) and tells
/// the engine which calls it overrides. The calls are named from inside the class, so its own
/// private overrides count; a base class's overrides must be public or protected.
#define MW_BEHAVIOUR(T)                                                                                            \
    MW_COMPONENT(T)                                                                                                \
    unsigned OverriddenHooks() const override {                                                                    \
        return hook::If(&T::Update, hook::Update) | hook::If(&T::FixedUpdate, hook::FixedUpdate) |                 \
               hook::If(&T::OnTriggerEnter, hook::TriggerEnter) | hook::If(&T::OnTriggerStay, hook::TriggerStay) | \
               hook::If(&T::OnTriggerExit, hook::TriggerExit);                                                     \
    }

/// The one behaviour of type T in the current scene, cached in `cache` and found again
/// whenever the cached one has been destroyed (as after a change of scene).
template <class T>
T* FindInstance(Ref<T>& cache);

/// Declares a controller's `static T* Instance()`: the scene's one T through FindInstance,
/// its cache kept inside the accessor.
#define MW_INSTANCE(T)                 \
    static T* Instance() {             \
        static Ref<T> instance;        \
        return FindInstance(instance); \
    }

// FindInstance is defined with the Scene; included last so either header can come first.
#include "platform/Scene.h"
