// Entity tree, active flags and transforms. World values are composed from the parent chain
// on demand: trees are shallow and this keeps every write to a local value trivially correct.
#include "platform/Entity.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/EntityRegistry.h"
#include "platform/FrameKinds.h"
#include "platform/Log.h"
#include "platform/SceneImpl.h"
#include "platform/ScenePath.h"

namespace {
/// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // `inner` acts first: Then(inner).Apply(p) equals Apply(inner.Apply(p)), so this is called on
    // the parent's map.
    Affine Then(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // Undoes Apply. A scale of 0 on an axis makes the determinant 0, and the result is then {0,
    // 0}. With a = d = 2, b = c = 0 and tx = 3, x = 7 gives 2 * 4 / 4 = 2.
    Vec2 Invert(Vec2 p) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        const Vec2 q{p.x - tx, p.y - ty};
        return {(d * q.x - c * q.y) / det, (-b * q.x + a * q.y) / det};
    }
};

Affine LocalMatrix(const Entity& e) {
    // Most entities stand upright: cos and sin of +0 are exactly 1 and +0, so skipping them
    // changes no bit (a -0 keeps the call, for its sign).
    const bool upright = e.localRotation == 0 && !std::signbit(e.localRotation);
    const float r = e.localRotation * math::Deg2Rad, cs = upright ? 1.f : std::cos(r), sn = upright ? 0.f : std::sin(r);
    // Scale, then rotation, then translation: at 90 degrees with scale (2, 1), the point (1, 0)
    // goes to about (0, 2) before the position is added.
    return {cs * e.localScale.x, sn * e.localScale.x, -sn * e.localScale.y,
            cs * e.localScale.y, e.localPosition.x,   e.localPosition.y};
}

Affine WorldMatrix(const Entity& e) {
    Affine m = LocalMatrix(e);
    for (const Entity* p = e.parent(); p; p = p->parent()) m = LocalMatrix(*p).Then(m);
    return m;
}
}  // namespace

namespace lifecycle {
void Activate(Behaviour& b) {
    if (!b.m_awoken) {
        // Set before Awake runs, so that an Awake that changes activity cannot cause a second one.
        b.m_awoken = true;
        ++Behaviour::s_awaitingStart;
        b.Awake();
    }
    // Read after Awake, which may have changed `enabled`; a disabled behaviour still gets its
    // Awake.
    if (b.enabled) b.OnEnable();
}

void Deactivate(Behaviour& b) {
    if (b.m_awoken && b.enabled) b.OnDisable();
}
}  // namespace lifecycle

Entity::~Entity() { detail::ReleaseEntity(m_id); }

Entity* Entity::GetChild(int index) const {
    return index >= 0 && index < childCount() ? m_children[static_cast<std::size_t>(index)] : nullptr;
}

// The list is chosen by m_parent, so code that moves an entity must erase it through here before
// changing m_parent and insert it afterwards.
std::vector<Entity*>& Entity::siblings() const {
    if (m_parent) return m_parent->m_children;
    return m_isTemplate ? m_scene->m_templates : m_scene->m_roots;
}

int Entity::siblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Entity::SetSiblingIndex(int index) {
    auto& list = siblings();
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts in the list without this entity: moving A to 2 in A B C D gives B C A D.
    // Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    m_scene->ShapeChanged();
}

void Entity::SetParent(Entity* parent, bool keepWorld) {
    if (parent == m_parent) return;
    for (Entity* p = parent; p; p = p->m_parent) {
        if (p == this) {
            Log::Warning("SetParent: " + name + " cannot become a child of its own subtree");
            return;
        }
    }
    // Taken before the relink, since world values are composed from the parent chain.
    const Vec3 worldPos = position(), worldScale = lossyScale();
    const float worldRot = rotation();
    const auto before = CaptureActivity();

    auto& old = siblings();
    old.erase(std::find(old.begin(), old.end(), this));
    m_parent = parent;
    ++s_activityChanges;
    siblings().push_back(this);
    m_scene->ShapeChanged();

    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
        // A parent scale of 0 cannot be divided out, so the world value becomes the local one: 3
        // under 2 gives 1.5, 3 under 0 stays 3.
        auto div = [](float v, float by) { return std::fabs(by) > 1e-12f ? v / by : v; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Last, so that callbacks see the finished tree and transform.
    NotifyActivity(before);
}

Entity* Entity::Find(std::string_view path) const { return scenepath::Follow(m_children, path); }

void Entity::SetActive(bool active) {
    if (m_active == active) return;
    const auto before = CaptureActivity();
    m_active = active;
    ++s_activityChanges;
    NotifyActivity(before);
}

// Lists parents before children and siblings in order, with this entity at the front, where
// NotifyActivity expects it. Children are pushed in reverse because the stack hands out the last
// one first.
std::vector<std::pair<Entity*, bool>> Entity::CaptureActivity() {
    std::vector<std::pair<Entity*, bool>> out;
    std::vector<Entity*> stack{this};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        out.emplace_back(e, e->activeInHierarchy());
        for (auto it = e->m_children.rbegin(); it != e->m_children.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

void Entity::NotifyActivity(const std::vector<std::pair<Entity*, bool>>& before) {
    if (before.empty()) return;
    const Entity& first = *before.front().first;
    if (first.m_isTemplate || first.m_scene->m->building) return;
    // Compare everything first: the callbacks may change activity again.
    std::vector<std::pair<Entity*, bool>> changed;
    for (auto [e, was] : before)
        if (e->activeInHierarchy() != was) changed.emplace_back(e, !was);
    for (auto [e, nowActive] : changed) {
        // A copy, since a callback may attach a behaviour here and grow the list during the loop.
        const auto behaviours = e->m_behaviours;
        for (Behaviour* b : behaviours) nowActive ? lifecycle::Activate(*b) : lifecycle::Deactivate(*b);
    }
}

Vec3 Entity::position() const {
    const Vec2 xy = WorldMatrix(*this).Apply({});
    float z = localPosition.z;
    // Depth ignores rotation: local z 2 under a parent at z 1 with z scale 3 gives 1 + 3 * 2 = 7.
    for (const Entity* p = m_parent; p; p = p->m_parent) z = p->localPosition.z + p->localScale.z * z;
    return {xy, z};
}

void Entity::SetPosition(Vec3 world) {
    if (!m_parent) {
        localPosition = world;
        return;
    }
    const Vec2 xy = m_parent->WorldToLocal(world.xy());
    const float pz = m_parent->position().z, sz = m_parent->lossyScale().z;
    // Reverses position(): world z 7 under a parent at z 1 with z scale 3 gives 2. A z scale near
    // 0 leaves the plain difference.
    localPosition = {xy, std::fabs(sz) > 1e-12f ? (world.z - pz) / sz : world.z - pz};
}

float Entity::rotation() const {
    float r = 0;
    for (const Entity* e = this; e; e = e->m_parent) r += e->localRotation;
    return r;
}

void Entity::SetRotation(float degrees) { localRotation = degrees - (m_parent ? m_parent->rotation() : 0); }

Vec3 Entity::lossyScale() const { return LossyScaleWith(nullptr, {}); }

// Multiplies local scales up the chain, leaving rotation out, with `scale` in place of
// `ancestor`'s own: 2 under 3 gives 6, or 1 with that parent taken at 0.5. A null ancestor
// replaces none.
Vec3 Entity::LossyScaleWith(const Entity* ancestor, Vec3 scale) const {
    Vec3 s = Vec3::One();
    for (const Entity* e = this; e; e = e->m_parent) {
        const Vec3& l = e == ancestor ? scale : e->localScale;
        s = {s.x * l.x, s.y * l.y, s.z * l.z};
    }
    return s;
}

Vec2 Entity::LocalToWorld(Vec2 local) const { return WorldMatrix(*this).Apply(local); }
Vec2 Entity::WorldToLocal(Vec2 world) const { return WorldMatrix(*this).Invert(world); }

Component& Entity::AttachQuiet(std::unique_ptr<Component> c) {
    c->m_entity = this;
    const Component& made = *c;
    // Must come before As<Behaviour>, which looks the type up by this id. typeid of the referenced
    // object gives the concrete type, not Component.
    c->m_typeId = detail::TypeIdOf(typeid(made));
    if (auto* b = detail::As<Behaviour>(c.get())) {
        b->m_hooks = b->OverriddenHooks();
        m_frameKinds |= b->m_hooks | hook::Start;
        m_behaviours.push_back(b);
    }
    m_frameKinds |= framekind::Of(c.get());
    m_scene->ShapeChanged();  // the scene's passes look again at what it holds
    // Read out now, because the braces below move `c` away before they use the id.
    const int typeId = c->m_typeId;
    m_components.push_back({{std::move(c)}, typeId});
    return *m_components.back();
}

void Entity::Attach(std::unique_ptr<Component> c) {
    auto* b = detail::As<Behaviour>(&AttachQuiet(std::move(c)));
    // An inactive entity's behaviour gets its Awake later, when NotifyActivity finds the entity
    // turned active.
    if (b && !m_isTemplate && !m_scene->m->building && activeInHierarchy()) lifecycle::Activate(*b);
}
