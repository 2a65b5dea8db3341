// Small helpers for building entity trees: an entity with a picture, a text in both languages,
// a trigger area, a group, the pop clips. A Builder works in one unit: 1 in the world, 100
// under the canvas, so that every call takes world lengths.
#pragma once
#include <string>
#include <string_view>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "scenes/Content.h"

namespace build {

/// Drawing place: layer, then order within it.
struct Layer {
    SortLayer layer = SortLayer::Field;
    int order = 0;
};

struct Font {
    float size = 0.3f;  ///< line height, world units
    Colour colour = Colour::Black();
    Vec2 box{};  ///< wrap width and height, world units; 0 = unbounded
    TextAlign align = TextAlign::Centre;
    bool bold = false;
    Colour outline{0, 0, 0, 0};
    float minScale = 0.7f;  ///< the smallest share of `size` a boxed text shrinks to, to fit
};

class Builder {
public:
    Builder(Scene& scene, float unit) : m_scene(scene), m_unit(unit) {}
    /// A world length in this builder's local units.
    Vec2 Local(Vec2 world) const { return world * m_unit; }
    /// The same builder for the inside of an entity whose own scale is `scale`.
    Builder Inside(float scale) const { return Builder(m_scene, m_unit / scale); }

    Entity& Node(std::string name, Entity* parent, Vec2 position = {});
    Entity& Template(std::string name);

    SpriteRenderer& AddPicture(Entity& e, std::string_view picture, Vec2 size, Layer layer) const;
    Image& AddImage(Entity& e, std::string_view picture, Vec2 size, Layer layer) const;
    Text& AddText(Entity& e, std::string text, Font font, Layer layer) const;
    /// The Chinese text, switched to English at start by a Language holder.
    Text& AddLocal(Entity& e, const LocalText& text, Font font, Layer layer) const;
    TriggerArea& AddArea(Entity& e, Vec2 size) const;
    Group& AddGroup(Entity& e, float alpha, bool blocks) const;

    /// Entity + picture, and entity + localised text, as children.
    Entity& Picture(std::string name, Entity* parent, Vec2 position, std::string_view picture, Vec2 size, Layer layer);
    Entity& Label(std::string name, Entity* parent, Vec2 position, const LocalText& text, Font font, Layer layer);

private:
    Scene& m_scene;
    float m_unit;
};

/// `child`, just added, where the layout in ChildParts puts `part` (plus `offset`, for a run of
/// like parts): a builder that adds its parts out of that order stops the scene's build here,
/// rather than handing the behaviours the wrong child.
void CheckPlace(const Entity& child, int index);
template <class Part>
Entity& AsPart(Part part, Entity& child, int offset = 0) {
    CheckPlace(child, static_cast<int>(part) + offset);
    return child;
}

/// A clip that pops the scale from `from` × base past 1.1 × base to base.
AnimClip Pop(float base, float from = 0.6f, float seconds = 0.3f);
/// A clip that fades in, stays `hold` seconds and fades out (banners).
AnimClip FlashIn(float hold);

}  // namespace build
