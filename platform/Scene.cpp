// The scene's entities: making, finding and destroying them.
// Destruction is deferred to the end of the frame so no loop ever meets a half-deleted entity.
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/EntityRegistry.h"
#include "platform/Log.h"
#include "platform/SceneImpl.h"
#include "platform/ScenePath.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace {
// The newest scene constructed takes this over. It is null before the first scene and after the
// current one dies, so Current() needs HasCurrent() to be true.
Scene* g_current = nullptr;

void PreOrder(Entity* e, std::vector<Entity*>& out) {
    out.push_back(e);
    for (Entity* c : e->children()) PreOrder(c, out);
}

// Children go first because the walk reads the parent's child list. This path calls no OnDestroy;
// DestroyNow is the one that does.
void DeleteTree(Entity* e) {
    for (Entity* c : e->children()) DeleteTree(c);
    delete e;
}
}  // namespace

Scene::Scene(int index) : m(std::make_unique<Impl>()), m_index(index) { g_current = this; }

Scene::~Scene() {
    m->scheduler.Clear();
    for (Entity* e : m_roots) DeleteTree(e);
    for (Entity* e : m_templates) DeleteTree(e);
    // A newer scene may already have replaced this one, and its pointer must survive.
    if (g_current == this) g_current = nullptr;
}

Scene& Scene::Current() { return *g_current; }
bool Scene::HasCurrent() { return g_current != nullptr; }

Entity& Scene::Create(std::string name, Entity* parent) {
    auto* e = new Entity();
    e->m_id = detail::RegisterEntity(e);
    e->m_scene = this;
    e->name = std::move(name);
    e->m_parent = parent;
    // The flag comes from the parent, not from a copied original, so a template cloned under a
    // live parent or at the root yields live entities.
    e->m_isTemplate = parent && parent->m_isTemplate;
    e->siblings().push_back(e);
    ShapeChanged();
    return *e;
}

Entity& Scene::CreateTemplate(std::string name) {
    auto* e = new Entity();
    e->m_id = detail::RegisterEntity(e);
    e->m_scene = this;
    e->name = std::move(name);
    e->m_isTemplate = true;
    // No ShapeChanged here: ListTree walks only m_roots, so templates never enter its lists.
    m_templates.push_back(e);
    return *e;
}

void Scene::Destroy(Entity& e, float delay) {
    if (delay > 0) {
        const bool unpaused = e.RunsInPause();
        // The clock is chosen now and stored with the entry, so the due time is later compared on
        // the same clock. A delay of 2 asked for at time 10 falls due at 12.
        m->destroyLater.push_back({e.id(), (unpaused ? Time::unpausedTime() : Time::time()) + delay, unpaused});
    } else if (!e.m_destroying) {
        // The flag keeps a second call from queueing the entity twice.
        e.m_destroying = true;
        m->destroyNow.push_back(e.id());
    }
}

void Scene::FlushDestructions() {
    const double now = Time::time(), unpausedNow = Time::unpausedTime();
    std::erase_if(m->destroyLater, [&](const Impl::Delayed& d) {
        if ((d.unpaused ? unpausedNow : now) + TimeEpsilon < d.due) return false;
        // Called without a delay, Destroy adds to destroyNow and not to the list being erased
        // from, so the loop below handles it in this same flush. An entity already gone is just
        // dropped.
        if (Entity* e = detail::Resolve(d.id)) Destroy(*e);
        return true;
    });
    // OnDestroy may ask for more destruction: run until nothing is left.
    while (!m->destroyNow.empty()) {
        // The queue is emptied before the handlers run, so they can append to it without
        // disturbing this loop. Ids are resolved one by one because an entity may have died with
        // its parent earlier in the batch.
        const auto batch = std::exchange(m->destroyNow, {});
        for (EntityId id : batch)
            if (Entity* e = detail::Resolve(id)) DestroyNow(*e);
    }
}

void Scene::DestroyNow(Entity& root) {
    std::vector<Entity*> tree;
    PreOrder(&root, tree);
    // Marked before any OnDestroy runs, so a handler that destroys a member of this subtree queues
    // nothing.
    for (Entity* e : tree) e->m_destroying = true;
    for (Entity* e : tree) {
        const bool active = e->activeInHierarchy() && !e->m_isTemplate;
        // Copied because the callbacks may change the entity's own list.
        const auto behaviours = e->m_behaviours;
        for (Behaviour* b : behaviours) {
            if (!b->m_awoken) continue;
            if (active) lifecycle::Deactivate(*b);
            b->OnDestroy();
        }
    }
    auto& siblings = root.siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &root));
    ShapeChanged();
    // Collect again: an OnDestroy may have added children to the dying subtree.
    tree.clear();
    PreOrder(&root, tree);
    // Reversed pre-order deletes children before parents: A, B, C with B and C under A goes C, B,
    // A. Scheduled calls and tweens are dropped while the entity still exists.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        m->scheduler.DropOwner((*it)->id());
        KillTweens(**it);
        delete *it;
    }
}

Entity* Scene::Find(std::string_view path) const { return scenepath::Follow(m_roots, path); }
Entity* Scene::FindTemplate(std::string_view name) const { return scenepath::Follow(m_templates, name); }

void FillTreeOrder(const std::vector<Entity*>& roots, std::vector<Entity*>& out) {
    out.clear();
    for (Entity* e : roots) PreOrder(e, out);
}

void Scene::ShapeChanged() { ++m->shape; }

// The returned list is shared and refilled in place, so a caller must not keep iterating it across
// a call that may re-list. With shape at 7 and treeListedAt at 5, it is rebuilt and stamped 7.
const std::vector<Entity*>& Scene::ListTree() {
    if (m->treeListedAt != m->shape) {
        FillTreeOrder(m_roots, m->tree);
        m->treeListedAt = m->shape;
        m->kinds = 0;
        for (auto& list : m->byKind) list.entities.clear();
        for (Entity* e : m->tree) {
            m->kinds |= e->frameKinds();
            // An entity joins each list whose bits overlap its own, so it can be in several.
            for (auto& list : m->byKind)
                if (e->frameKinds() & list.bits) list.entities.push_back(e);
        }
    }
    return m->tree;
}

std::vector<Entity*> Scene::TreeOrder() const {
    std::vector<Entity*> out;
    FillTreeOrder(m_roots, out);
    return out;
}

void Scene::Visit(const std::function<bool(Entity&)>& fn) const {
    // Walks its own copy, so the callback may create entities without upsetting the loop; those
    // are not visited.
    for (Entity* e : TreeOrder())
        if (!fn(*e)) return;
}

std::string Scene::PathOf(const Entity& e) const {
    std::string path = scenepath::SegmentOf(e, e.siblings());
    for (const Entity* p = e.parent(); p; p = p->parent()) path = scenepath::SegmentOf(*p, p->siblings()) + "/" + path;
    return path;
}

Entity* Scene::mainCamera() const {
    auto usable = [](Entity* e) {
        auto* cam = e ? e->Get<Camera>() : nullptr;
        return cam && cam->enabled && !e->isTemplate() && e->activeInHierarchy();
    };
    // The cache holds an id, which resolves to null after destruction, and the camera is tested
    // again because it may have been switched off since.
    if (Entity* cached = detail::Resolve(m->camera); usable(cached)) return cached;
    for (Entity* e : TreeOrder()) {
        if (usable(e)) {
            m->camera = e->id();
            return e;
        }
    }
    return nullptr;
}

long long Scene::fixedStepCount() const { return m->fixedSteps; }

void Scene::Build(const std::function<void(Scene&)>& builder) {
    // While this is set, Clone leaves its copies asleep; the pass below wakes them with the rest.
    m->building = true;
    builder(*this);
    m->building = false;
    AwakenSubtrees(TreeOrder());
}

void Scene::AwakenSubtrees(const std::vector<Entity*>& entities) {
    // Re-check each one: an Awake may switch other entities on or off (and activate them).
    for (Entity* e : entities) {
        if (!e->activeInHierarchy()) continue;
        const auto behaviours = e->m_behaviours;
        // An earlier Awake may already have woken some of these, so they are skipped.
        for (Behaviour* b : behaviours)
            if (!b->m_awoken) lifecycle::Activate(*b);
    }
}
