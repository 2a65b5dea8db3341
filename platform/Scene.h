// The scene: owns its entities (tree and templates), runs one frame in a fixed order and
// builds the draw list. One scene is current at a time; SceneManager swaps them.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Entity.h"

class DrawList;

class Scene {
public:
    explicit Scene(int index = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene being run (the last one made current).
    static Scene& Current();
    static bool HasCurrent();
    int index() const { return m_index; }

    // --- making entities ---
    /// A new entity at the root, or under `parent`; behaviours added later get Awake and OnEnable
    /// as they are added (while the entity is active).
    Entity& Create(std::string name, Entity* parent = nullptr);
    /// A template: outside the tree, never updated or drawn, cloned by Instantiate.
    Entity& CreateTemplate(std::string name);
    /// Clones `original` with its subtree, components and behaviour fields; references that
    /// point inside the cloned subtree are re-pointed to the clone's own entities. The clone
    /// is named "NAME(Clone)"; Awake and OnEnable run inside this call.
    Entity& Clone(Entity& original, Vec3 position, float rotation, Entity* parent);
    /// As above, keeping the original's local position, rotation and scale under `parent`.
    Entity& Clone(Entity& original, Entity* parent);
    /// Destroyed at the end of this frame (delay 0) or when the delay of game time falls due.
    /// Destroying twice is harmless.
    void Destroy(Entity& e, float delay = 0);

    // --- finding ---
    const std::vector<Entity*>& roots() const { return m_roots; }
    const std::vector<Entity*>& templates() const { return m_templates; }
    /// By scene path "Canvas/操作/卡牌位置" from a root; `#2` picks the second sibling of that name.
    Entity* Find(std::string_view path) const;
    Entity* FindTemplate(std::string_view name) const;
    /// First behaviour of type T in tree order (inactive entities included), or nullptr.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        Visit([&](Entity& e) {
            if (!found) found = e.Get<T>();
            return !found;
        });
        return found;
    }
    /// Every entity in tree order; the callback returns false to stop.
    void Visit(const std::function<bool(Entity&)>& fn) const;
    /// The path of an entity as the dump and click-entity name it ("Canvas/卡牌#2").
    std::string PathOf(const Entity& e) const;
    /// The first active entity in tree order with an enabled Camera.
    Entity* mainCamera() const;
    /// The topmost (last drawn) raycast-target sprite or image under a world point whose
    /// ancestor groups all block raycasts; a group that does not makes its subtree transparent.
    Entity* TopmostClickTarget(Vec2 world) const;
    /// The topmost click target under a world point drawn over `below` (over the last of its
    /// own pictures), leaving out its subtree, its ancestors and what is drawn at alpha 0
    /// (by its picture or a group): what would take a click meant for `below`. Nullptr when `below` draws nothing.
    Entity* ClickTargetOver(const Entity& below, Vec2 world) const;

    // --- running ---
    /// One frame in the engine's order (see Scene.cpp); time and input are already advanced.
    void RunFrame();
    /// Appends every visible picture and text, in draw order.
    void CollectDraw(DrawList& out) const;
    /// Fixed steps run since the scene started (a test waits on it for trigger reports).
    long long fixedStepCount() const;
    /// Engine side: runs `builder` with Awake and OnEnable held back until the scene is whole,
    /// then runs them in tree order.
    void Build(const std::function<void(Scene&)>& builder);

private:
    friend class Behaviour;
    friend class Entity;
    struct Impl;
    void DestroyNow(Entity& e);
    void FlushDestructions();
    /// The copied entities in tree order (the clone first), re-pointed, not yet awake.
    std::vector<Entity*> CopyTree(const Entity& original, Entity* parent);
    void AwakenSubtrees(const std::vector<Entity*>& entities);
    std::vector<Entity*> TreeOrder() const;
    /// An entity was made, moved, re-ordered among its siblings or destroyed.
    void ShapeChanged();
    /// The frame's list of every entity in tree order, re-listed only after the shape changed.
    const std::vector<Entity*>& ListTree();
    std::unique_ptr<Impl> m;
    int m_index;
    std::vector<Entity*> m_roots;
    std::vector<Entity*> m_templates;
};

template <class T>
T* FindInstance(Ref<T>& cache) {
    if (!cache && Scene::HasCurrent()) cache = Ref<T>(Scene::Current().FindObjectOfType<T>());
    return cache.Get();
}
