/*
 * Builds entities and fits them with pictures, texts, trigger areas and groups, turning world
 * lengths into local ones by multiplying by the builder's unit. Node creates and places an entity,
 * the Add methods attach one component to it and return that for further changes, and Picture and
 * Label chain the two steps. CheckPlace guards the child order, and the last two functions return
 * keyframe clips that depend only on their arguments.
 */
#include "scenes/build/Builder.h"

#include <stdexcept>

#include "脚本/本地化/Language.h"

namespace build {

Entity& Builder::Node(std::string name, Entity* parent, Vec2 position) {
    Entity& e = m_scene.Create(std::move(name), parent);
    e.localPosition = Vec3(position * m_unit);
    return e;
}

Entity& Builder::Template(std::string name) { return m_scene.CreateTemplate(std::move(name)); }

namespace {
/// A sprite renderer or an image showing `picture`, `size` in world units.
template <class Shown>
Shown& AddShown(Entity& e, std::string_view picture, Vec2 size, Layer layer) {
    auto& shown = e.Add<Shown>();
    shown.sprite = Sprite::Named(picture);
    shown.size = size;
    shown.layer = layer.layer;
    shown.sortingOrder = layer.order;
    return shown;
}
}  // namespace

SpriteRenderer& Builder::AddPicture(Entity& e, std::string_view picture, Vec2 size, Layer layer) const {
    // The unit is applied here because AddShown stores the size as given; scaling in both places
    // would apply it twice.
    return AddShown<SpriteRenderer>(e, picture, size * m_unit, layer);
}

Image& Builder::AddImage(Entity& e, std::string_view picture, Vec2 size, Layer layer) const {
    return AddShown<Image>(e, picture, size * m_unit, layer);
}

// Only lengths take the unit: size 0.3 becomes 30 at unit 100, while minScale is a ratio and stays
// as it is.
Text& Builder::AddText(Entity& e, std::string text, Font font, Layer layer) const {
    auto& t = e.Add<Text>();
    t.text = std::move(text);
    t.fontSize = font.size * m_unit;
    t.colour = font.colour;
    t.box = font.box * m_unit;
    t.align = font.align;
    t.bold = font.bold;
    t.outline = font.outline;
    t.minScale = font.minScale;
    t.layer = layer.layer;
    t.sortingOrder = layer.order;
    return t;
}

Text& Builder::AddLocal(Entity& e, const LocalText& text, Font font, Layer layer) const {
    Text& t = AddText(e, text.zh, font, layer);
    // Both components sit on the same entity, the Chinese in Text and the English in Language.
    e.Add<Language>().englishText = text.en;
    return t;
}

TriggerArea& Builder::AddArea(Entity& e, Vec2 size) const {
    auto& a = e.Add<TriggerArea>();
    a.size = size * m_unit;
    return a;
}

Group& Builder::AddGroup(Entity& e, float alpha, bool blocks) const {
    auto& g = e.Add<Group>();
    g.alpha = alpha;
    g.blocksRaycasts = blocks;
    return g;
}

Entity& Builder::Picture(std::string name, Entity* parent, Vec2 position, std::string_view picture, Vec2 size,
                         Layer layer) {
    Entity& e = Node(std::move(name), parent, position);
    AddPicture(e, picture, size, layer);
    return e;
}

Entity& Builder::Label(std::string name, Entity* parent, Vec2 position, const LocalText& text, Font font, Layer layer) {
    Entity& e = Node(std::move(name), parent, position);
    AddLocal(e, text, font, layer);
    return e;
}

void CheckPlace(const Entity& child, int index) {
    if (child.siblingIndex() == index) return;
    throw std::logic_error("build: '" + child.name + "' is child " + std::to_string(child.siblingIndex()) +
                           " of its parent, where the behaviours look for it at " + std::to_string(index));
}

// With base 150 and the default arguments, the scale runs from 90 through 165 at 0.15 s to 150 at
// 0.3 s.
AnimClip Pop(float base, float from, float seconds) {
    return {{{AnimProperty::Scale, {{0, base * from}, {seconds * 0.5f, base * 1.1f}, {seconds, base}}}}};
}

// With hold 1, alpha is full from 0.25 s to 1.25 s and gone at 1.6 s; the scale settles at 0.3 s
// whatever the hold.
AnimClip FlashIn(float hold) {
    return {{{AnimProperty::Alpha, {{0, 0}, {0.25f, 1}, {0.25f + hold, 1}, {0.6f + hold, 0}}},
             {AnimProperty::Scale, {{0, 0.8f}, {0.15f, 1.08f}, {0.3f, 1}}}}};
}

}  // namespace build
