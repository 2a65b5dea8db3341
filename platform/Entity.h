// An entity of the scene tree: name, tag, active flag, parent and ordered children,
// local transform (position, rotation about the view axis in degrees, scale) and components.
// World values derive from the parent chain. Entities are made and destroyed by the Scene.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentType.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Scene;
class Behaviour;

class Entity {
public:
    std::string name;
    std::string tag;
    /// This entity and those under it run while the game is paused: their sequences, delayed
    /// calls and tweens keep unpaused time (Time::unpausedTime).
    bool runsInPause = false;

    // --- identity ---
    EntityId id() const { return m_id; }
    Ref<Entity> ref() { return Ref<Entity>(this); }
    Scene& scene() const { return *m_scene; }
    /// True for template entities, which live outside the scene tree and never run.
    bool isTemplate() const { return m_isTemplate; }
    /// True once Destroy has been asked for (the entity is still there until the frame's end).
    bool isDestroying() const { return m_destroying; }

    // --- tree ---
    Entity* parent() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Entity* GetChild(int index) const;
    const std::vector<Entity*>& children() const { return m_children; }
    /// Index among the parent's children.
    int siblingIndex() const;
    /// Re-parent (nullptr: to the scene root). With keepWorld the world transform is kept.
    void SetParent(Entity* parent, bool keepWorld = false);
    void SetSiblingIndex(int index);
    /// Descendant by relative path "a/b/c" (names; first match at each level), or nullptr.
    Entity* Find(std::string_view path) const;

    // --- active flag ---
    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const {
        // Asked many times a frame for each entity, and the walk up the parents misses the
        // cache; so the answer is kept until any active flag or parent changes anywhere.
        if (m_activeAt != s_activityChanges) {
            m_activeAt = s_activityChanges;
            const Entity* e = this;
            while (e && e->m_active) e = e->m_parent;
            m_activeInHierarchy = !e;
        }
        return m_activeInHierarchy;
    }
    /// Runs OnEnable / OnDisable of the behaviours whose activity changes.
    void SetActive(bool active);
    /// `runsInPause` here or on an ancestor.
    bool RunsInPause() const {
        for (const Entity* e = this; e; e = e->m_parent)
            if (e->runsInPause) return true;
        return false;
    }

    // --- transform ---
    Vec3 localPosition{};
    float localRotation = 0;  ///< degrees about the view axis, counter-clockwise
    Vec3 localScale = Vec3::One();

    Vec3 position() const;  ///< world position
    void SetPosition(Vec3 world);
    float rotation() const;           ///< world rotation, degrees
    void SetRotation(float degrees);  ///< world rotation
    Vec3 lossyScale() const;          ///< product of the scales up the chain
    /// The product it would be with `ancestor` (itself or one up its chain) at local scale `scale`.
    Vec3 LossyScaleWith(const Entity* ancestor, Vec3 scale) const;
    /// A point of this entity's local space in world space, and back.
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;

    // --- components ---
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }
    /// First component of type T (or derived from it), or nullptr.
    template <class T>
    T* Get() const {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            const int id = detail::TypeIdOf<T>();  // found by its kind alone, as in EachOf
            for (const OwnedComponent& c : m_components)
                if (c.typeId == id) return static_cast<T*>(c.get());
            return nullptr;
        } else {
            for (auto& c : m_components)
                if (auto* t = detail::As<T>(c.get())) return t;
            return nullptr;
        }
    }
    /// Calls `fn` on each component of the final type C, in order. The kinds are read from the
    /// list, so the other components are not touched (each is a cache miss).
    template <class C, class Fn>
    void EachOf(Fn fn) const {
        static_assert(std::is_final_v<C>);
        const int id = detail::TypeIdOf<C>();
        for (std::size_t i = 0; i < m_components.size(); ++i)
            if (m_components[i].typeId == id) fn(*static_cast<C*>(m_components[i].get()));
    }
    /// Like Get, searching this entity and then its descendants in tree order.
    template <class T>
    T* GetInChildren() const {
        if (auto* t = Get<T>()) return t;
        for (auto* ch : m_children)
            if (auto* t = ch->GetInChildren<T>()) return t;
        return nullptr;
    }
    /// A component with the id of its type beside it.
    struct OwnedComponent : std::unique_ptr<Component> {
        int typeId = -1;
    };
    const std::vector<OwnedComponent>& components() const { return m_components; }
    /// The components that are behaviours, in the order they were added.
    const std::vector<Behaviour*>& behaviours() const { return m_behaviours; }
    /// Engine side: the built-in kinds among the components, as bits (see FrameKinds.h).
    unsigned frameKinds() const { return m_frameKinds; }

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity();

private:
    friend class Scene;
    Entity() = default;
    void Attach(std::unique_ptr<Component> c);
    /// Adds without running Awake or OnEnable (cloning defers them until the copy is whole).
    Component& AttachQuiet(std::unique_ptr<Component> c);
    /// The active state of this subtree now, to tell behaviours what changes afterwards.
    std::vector<std::pair<Entity*, bool>> CaptureActivity();
    static void NotifyActivity(const std::vector<std::pair<Entity*, bool>>& before);
    std::vector<Entity*>& siblings() const;

    EntityId m_id{};
    Scene* m_scene = nullptr;
    Entity* m_parent = nullptr;
    std::vector<Entity*> m_children;  // owned by the Scene's registry
    std::vector<OwnedComponent> m_components;
    std::vector<Behaviour*> m_behaviours;
    unsigned m_frameKinds = 0;
    /// Counts the changes of active flags and parents; a new entity has nothing kept.
    static inline unsigned long long s_activityChanges = 1;
    mutable unsigned long long m_activeAt = 0;  // when m_activeInHierarchy was found
    mutable bool m_activeInHierarchy = false;
    bool m_active = true;
    bool m_isTemplate = false;
    bool m_destroying = false;
};

// --- Ref<T> needs the complete Entity ---
template <class T>
Ref<T>::Ref(T* object) {
    if (!object) return;
    if constexpr (std::is_same_v<T, Entity>) {
        m_id = object->id();
    } else {
        m_id = object->entity().id();
    }
    m_cache = object;
}

template <class T>
T* Ref<T>::Get() const {
    Entity* e = detail::Resolve(m_id);
    if (!e) return nullptr;
    if constexpr (std::is_same_v<T, Entity>) {
        return e;
    } else {
        if (!m_cache) m_cache = e->template Get<T>();
        return static_cast<T*>(m_cache);
    }
}
