// The rule words' boxes: a few paper notes in the world, each with one left-aligned text that
// never shrinks below the size it is given (the hovered card's own text size or more).
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"
#include "脚本/UI/GlossaryCtrl.h"

namespace build {

void GlossaryBoxes(Builder& world) {
    constexpr int kBoxes = 4;           // more words than a text names
    constexpr Vec2 kInset{0.8f, 0.3f};  // clear of the ribbon down the left edge
    Entity& holder = world.Node(names::glossary, nullptr);
    for (int i = 0; i < kBoxes; ++i) {
        Entity& box = world.Picture("框", &holder, {}, "glossary.box", GlossaryCtrl::boxSize, layers::glossary);
        world.AddText(world.Node("文字", &box), "",
                      {.size = GlossaryCtrl::baseLine,
                       .colour = Colour::Hex(0x4a3838),
                       .box = GlossaryCtrl::boxSize - kInset,
                       .align = TextAlign::Left,
                       .minScale = 1},
                      layers::glossaryText);
        box.SetActive(false);
    }
}

}  // namespace build
