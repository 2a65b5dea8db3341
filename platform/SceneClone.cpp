// Cloning a subtree: entities, components and behaviour fields are copied, then every
// reference that pointed inside the original subtree is re-pointed to the copy's own entity.
#include <unordered_map>

#include "platform/SceneImpl.h"

namespace {
struct IdHash {
    std::size_t operator()(EntityId id) const { return (std::size_t{id.slot} << 32) ^ id.generation; }
};
using IdMap = std::unordered_map<EntityId, EntityId, IdHash>;

/// Visits a behaviour's fields and rebinds the references found in the map.
class Repoint final : public Fields {
public:
    explicit Repoint(const IdMap& map) : m_map(map) {}
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, Vec2&) override {}
    void Field(const char*, Vec3&) override {}
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char*, std::vector<float>&) override {}
    void Field(const char*, std::vector<std::string>&) override {}
    void EnumField(const char*, int, std::span<const char* const>) override {}
    void RefField(const char*, RefBase& ref) override { Map(ref); }
    void RefListField(const char*, std::span<RefBase*> refs) override {
        for (RefBase* r : refs) Map(*r);
    }

private:
    void Map(RefBase& ref) {
        if (auto it = m_map.find(ref.id()); it != m_map.end()) ref.Rebind(it->second);
    }
    const IdMap& m_map;
};
}  // namespace

std::vector<Entity*> Scene::CopyTree(const Entity& original, Entity* parent) {
    IdMap map;
    std::vector<Entity*> made;
    auto copy = [&](auto& self, const Entity& from, Entity* under) -> void {
        const auto children = from.m_children;  // before Create: `under` may be `from` itself
        Entity& to = Create(from.name, under);
        to.tag = from.tag;
        to.runsInPause = from.runsInPause;
        to.m_active = from.m_active;  // nothing has asked the new entity whether it is active
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        for (auto& c : from.m_components) to.AttachQuiet(c->Clone());
        map.emplace(from.id(), to.id());
        made.push_back(&to);
        for (const Entity* child : children) self(self, *child, &to);
    };
    copy(copy, original, parent);
    made.front()->name = original.name + "(Clone)";

    Repoint repoint(map);
    for (Entity* e : made)
        for (Behaviour* b : e->m_behaviours) b->Describe(repoint);
    return made;
}

Entity& Scene::Clone(Entity& original, Entity* parent) {
    const auto made = CopyTree(original, parent);
    if (!m->building) AwakenSubtrees(made);
    return *made.front();
}

Entity& Scene::Clone(Entity& original, Vec3 position, float rotation, Entity* parent) {
    const auto made = CopyTree(original, parent);
    // Placed before Awake, so that Awake sees the clone where it will be.
    made.front()->SetPosition(position);
    made.front()->SetRotation(rotation);
    if (!m->building) AwakenSubtrees(made);
    return *made.front();
}
