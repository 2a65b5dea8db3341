// What the scene shows and what the pointer can click, both in draw order: layer, then
// sorting order, then tree order.
#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/Components.h"
#include "platform/DrawList.h"
#include "platform/Geometry.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {
struct Order {
    int layer, sortingOrder, tree;
    bool operator<(const Order& o) const {
        return std::tie(layer, sortingOrder, tree) < std::tie(o.layer, o.sortingOrder, o.tree);
    }
};

template <class C>
Order OrderOf(const C& c, int tree) {
    return {static_cast<int>(c.layer), c.sortingOrder, tree};
}

/// Visits active entities in tree order with what their ancestors pass down.
template <class Down, class Fn>
void Walk(const std::vector<Entity*>& list, Down down, int& tree, Fn& fn) {
    for (Entity* e : list) {
        if (!e->activeSelf()) continue;
        const Down mine = fn(*e, down, tree++);
        Walk(e->children(), mine, tree, fn);
    }
}

Vec2 WorldSize(Vec2 explicitSize, const Sprite& sprite, Vec3 lossy) {
    const Vec2 base = explicitSize.x != 0 || explicitSize.y != 0 ? explicitSize : sprite.size();
    return {base.x * lossy.x, base.y * lossy.y};
}

Colour Faded(Colour c, float alpha) {
    c.a *= alpha;
    return c;
}

Colour Mix(Colour a, Colour b, float t) {
    return {math::Lerp(a.r, b.r, t), math::Lerp(a.g, b.g, t), math::Lerp(a.b, b.b, t), math::Lerp(a.a, b.a, t)};
}

struct Sorted {
    Order order;
    DrawItem item;
};

/// Where an entity's pictures and texts are drawn, and at what scale.
struct Place {
    Vec2 position;
    float rotation = 0;
    Vec3 lossy;
};

// What a sprite and an image share as pictures: false when there is no picture to draw.
template <class Picture>
bool PictureOf(const Picture& p, Vec3 lossy, float alpha, int tree, DrawItem& item, Order& order) {
    if (!p.sprite) return false;
    item.sprite = p.sprite.id;
    item.size = WorldSize(p.size, p.sprite, lossy);
    item.colour = Faded(p.colour, alpha);
    order = OrderOf(p, tree);
    return true;
}

// The picture or text a component shows, with its draw order; a text's style goes into `out`,
// with `shows` in place of its text when given.
std::optional<DrawItem> ItemOf(Component& c, const Place& at, float alpha, int tree, DrawList& out, Order& order,
                               const std::string* shows = nullptr) {
    DrawItem item;
    item.position = at.position;
    item.rotation = at.rotation;
    const Vec3 lossy = at.lossy;
    if (auto* s = detail::As<const SpriteRenderer>(&c)) {
        if (!PictureOf(*s, lossy, alpha, tree, item, order)) return std::nullopt;
        item.flash = s->flashAmount;
        return item;
    }
    if (auto* i = detail::As<const Image>(&c)) {
        if (!PictureOf(*i, lossy, alpha, tree, item, order)) return std::nullopt;
        item.fill = i->fillAmount;
        item.fillMethod = i->fillMethod;
        return item;
    }
    auto* t = detail::As<const Text>(&c);
    if (!t) return std::nullopt;
    // A text to be typed shows nothing before its first character, but is painted already: the
    // whole of it laid out once, shown up to what is typed.
    const bool typed = !shows && !t->whole.empty() && t->whole.starts_with(t->text);
    const std::string& text = typed ? t->whole : shows ? *shows : t->text;
    if (text.empty()) return std::nullopt;
    item.kind = DrawItem::Kind::Text;
    item.text = static_cast<int>(out.texts.size());
    item.size = {lossy.x, lossy.y};
    item.colour = Faded(t->colour, alpha);
    // The style is the text's own look; the item's colour carries the fade, so a fading text
    // keeps one texture and fades its outline once.
    out.texts.push_back({text, t->fontSize, t->colour, t->box, t->align, t->bold, t->outline, t->minScale,
                         typed ? static_cast<int>(t->text.size()) : -1});
    order = OrderOf(*t, tree);
    return item;
}

/// Lists what `root`'s active subtree shows with `root` at local scale `scale`, to be painted
/// ahead, with the texts `soon` says its entities will show.
void AddAhead(const Entity& root, Vec3 scale, DrawList& out, const ShownSoon* soon = nullptr) {
    auto add = [&](auto& self, const Entity& e) -> void {
        // Painting asks only for the size: where it will be drawn does not matter.
        const Place at{{}, 0, e.LossyScaleWith(&root, scale)};
        const std::string* shows = nullptr;
        if (soon)
            for (const auto& [id, text] : soon->texts)
                if (id == e.id()) shows = &text;
        for (auto& c : e.components()) {
            Order order{};
            if (c->enabled)
                if (auto item = ItemOf(*c, at, 1, 0, out, order, shows)) out.ahead.push_back(*item);
        }
        for (const Entity* child : e.children())
            if (child->activeSelf()) self(self, *child);
    };
    add(add, root);
}

/// Lists what the inactive entities of `list` marked as soon shown will show.
void AddShownSoon(const std::vector<Entity*>& list, DrawList& out) {
    for (const Entity* e : list)
        if (const ShownSoon* soon = e->activeSelf() ? nullptr : e->Get<ShownSoon>())
            AddAhead(*e, e->localScale, out, soon);
}

void AddParticles(const Particles& p, float alpha, int tree, std::vector<Sorted>& out) {
    for (const auto& live : p.live()) {
        const float k = p.lifetime > 0 ? std::clamp(live.age / p.lifetime, 0.f, 1.f) : 1;
        const float size = math::Lerp(p.sizeStart, p.sizeEnd, k);
        DrawItem item;
        item.sprite = p.sprite.id;
        item.position = live.position;
        item.size = {size, size};
        item.colour = Faded(Mix(p.colourStart, p.colourEnd, k), alpha);
        out.push_back({OrderOf(p, tree), item});
    }
}
}  // namespace

void Scene::CollectDraw(DrawList& out) const {
    if (Entity* cam = mainCamera()) {
        const Camera& c = *cam->Get<Camera>();
        out.cameraPosition = cam->position().xy();
        out.halfHeight = c.halfHeight;
        out.aspect = c.aspect;
        out.background = c.background;
    }
    std::vector<Sorted> items;
    auto visit = [&](Entity& e, float alpha, int tree) {
        if (auto* g = e.Get<Group>(); g && g->enabled) alpha *= g->alpha;
        const Place at{e.position().xy(), e.rotation(), e.lossyScale()};
        for (auto& c : e.components()) {
            if (!c->enabled) continue;
            if (auto* p = detail::As<const Particles>(c.get())) {
                if (p->sprite) AddParticles(*p, alpha, tree, items);
            } else if (Order order{}; auto item = ItemOf(*c, at, alpha, tree, out, order)) {
                items.push_back({order, *item});
            }
        }
        // A scale tween shows the subtree at its end's size soon.
        if (const auto to = ScaleTweenTarget(e); to && *to != e.localScale && to->x != 0 && to->y != 0)
            AddAhead(e, *to, out);
        AddShownSoon(e.children(), out);
        return alpha;
    };
    int tree = 0;
    Walk(m_roots, 1.f, tree, visit);
    AddShownSoon(m_roots, out);
    std::stable_sort(items.begin(), items.end(), [](const Sorted& a, const Sorted& b) { return a.order < b.order; });
    for (auto& s : items) out.items.push_back(s.item);
}

namespace {
/// The last drawn raycast target under `world` among those `counts` lets through (given the
/// entity, its draw order and its picture's alpha), inside groups that all block raycasts.
template <class Counts>
Entity* Topmost(const std::vector<Entity*>& roots, Vec2 world, const Counts& counts) {
    Entity* best = nullptr;
    Order bestOrder{};
    auto consider = [&](Entity& e, Order order, Vec2 explicitSize, const Sprite& sprite, float alpha) {
        if (!counts(e, order, alpha)) return;
        const Vec2 size = WorldSize(explicitSize, sprite, e.lossyScale());
        if (!geometry::Box::Make(e.position().xy(), size * 0.5f, e.rotation()).Contains(world)) return;
        if (!best || !(order < bestOrder)) {  // the later in draw order lies on top
            best = &e;
            bestOrder = order;
        }
    };
    auto visit = [&](Entity& e, bool transparent, int tree) {
        if (auto* g = e.Get<Group>(); g && g->enabled && !g->blocksRaycasts) transparent = true;
        if (transparent) return true;
        for (auto& c : e.components()) {
            if (!c->enabled) continue;
            if (auto* s = detail::As<const SpriteRenderer>(c.get()); s && s->raycastTarget)
                consider(e, OrderOf(*s, tree), s->size, s->sprite, s->colour.a);
            else if (auto* i = detail::As<const Image>(c.get()); i && i->raycastTarget)
                consider(e, OrderOf(*i, tree), i->size, i->sprite, i->colour.a);
        }
        return false;
    };
    int tree = 0;
    Walk(roots, false, tree, visit);
    return best;
}

bool Within(const Entity* e, const Entity& root) {
    for (; e; e = e->parent())
        if (e == &root) return true;
    return false;
}

bool Hidden(const Entity& e) {
    for (const Entity* at = &e; at; at = at->parent())
        if (const auto* g = at->Get<Group>(); g && g->enabled && g->alpha <= 0) return true;
    return false;
}
}  // namespace

Entity* Scene::TopmostClickTarget(Vec2 world) const {
    return Topmost(m_roots, world, [](const Entity&, Order, float) { return true; });
}

Entity* Scene::ClickTargetOver(const Entity& below, Vec2 world) const {
    // Where `below` is drawn: the last of its own pictures.
    std::optional<Order> belowOrder;
    auto find = [&](Entity& e, bool, int tree) {
        if (&e != &below) return false;
        for (auto& c : e.components()) {
            std::optional<Order> order;
            if (auto* s = detail::As<const SpriteRenderer>(c.get()))
                order = OrderOf(*s, tree);
            else if (auto* i = detail::As<const Image>(c.get()))
                order = OrderOf(*i, tree);
            if (order && (!belowOrder || *belowOrder < *order)) belowOrder = order;
        }
        return false;
    };
    int tree = 0;
    Walk(m_roots, false, tree, find);
    if (!belowOrder) return nullptr;
    return Topmost(m_roots, world, [&](const Entity& e, Order order, float alpha) {
        return *belowOrder < order && alpha > 0 && !Within(&e, below) && !Within(&below, e) && !Hidden(e);
    });
}
