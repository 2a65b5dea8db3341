// The base of everything attached to an entity: built-in components and game behaviours.
#pragma once
#include <memory>

class Entity;

class Component {
public:
    virtual ~Component() = default;
    Entity& entity() const { return *m_entity; }
    /// Name of the concrete type, as the dump prints it.
    virtual const char* TypeName() const = 0;
    /// A copy with the same field values, for cloning an entity.
    virtual std::unique_ptr<Component> Clone() const = 0;
    bool enabled = true;
    /// Engine side: the id of the concrete type, given when the component is attached.
    int typeId() const { return m_typeId; }

protected:
    Component() = default;
    Component(const Component& o) : enabled(o.enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class Entity;
    Entity* m_entity = nullptr;
    int m_typeId = -1;
};

/// Gives a component type its name and its copy for cloning.
#define MW_COMPONENT(T)                                  \
public:                                                  \
    const char* TypeName() const override { return #T; } \
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(*this); }
