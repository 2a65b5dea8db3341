// Generation-checked handles to entities (and to the components on them).
// A Ref reads empty once its entity has been destroyed, so it is safe to hold across waits.
#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

class Entity;

/// Slot and generation of an entity in the engine's registry; {0, 0} is "no entity".
struct EntityId {
    std::uint32_t slot = 0, generation = 0;
    constexpr bool operator==(const EntityId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

namespace detail {
/// The registry's table (EntityRegistry.cpp): slot 0 stays empty, so {0, 0} resolves to nothing.
struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};
extern std::vector<EntitySlot> g_entitySlots;

/// The live entity behind `id`, or nullptr when it is gone (or was never there). Inline: every
/// Ref read, tween and trigger report goes through it.
inline Entity* Resolve(EntityId id) {
    if (id.slot >= g_entitySlots.size()) return nullptr;
    const EntitySlot& s = g_entitySlots[id.slot];
    return s.generation == id.generation ? s.entity : nullptr;
}
}  // namespace detail

/// Untyped part of every Ref: what cloning re-points and what the dump prints.
class RefBase {
public:
    constexpr RefBase() = default;
    explicit RefBase(EntityId id) : m_id(id) {}
    EntityId id() const { return m_id; }
    Entity* entity() const { return detail::Resolve(m_id); }
    /// Point at another entity (or none); the typed cache is refreshed on the next read.
    void Rebind(EntityId id) {
        m_id = id;
        m_cache = nullptr;
    }
    bool operator==(const RefBase& o) const { return m_id == o.m_id; }

protected:
    EntityId m_id{};
    mutable void* m_cache = nullptr;
};

/// A handle to an entity (T = Entity) or to a component or behaviour of type T on it.
template <class T = Entity>
class Ref : public RefBase {
public:
    constexpr Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined in Entity.h
    /// The object, or nullptr once its entity is destroyed.
    T* Get() const;
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return id() == o.id();
    }
    bool operator==(const T* o) const { return Get() == o; }
};
