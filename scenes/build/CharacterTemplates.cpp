// Each companion twice: the character that stands in a slot, and its card (the choice card
// on the panel and, cloned for hovering, the detail card in the card slot).
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

namespace build {

void CharacterTemplates(Builder& world, const Content& content) {
    const LocalText companion = content.Text("companion");
    for (const CharacterData& c : content.characters) {
        Entity& figure = world.Template(names::Character(c.characterNum));
        world.AddPicture(figure, c.picture, {1.1f, 1.1f}, layers::character);
        world.AddArea(figure, {1.1f, 1.1f});

        Entity& card = world.Template(names::CharacterShow(c.characterNum));
        card.localScale = Vec3::One() * 150;
        card.Add<Animator>().clips["show"] = Pop(150);
        world.AddArea(card, {1.6f, 2.2f});
        const Layer face = layers::preview, text{face.layer, face.order + 2}, art{face.layer, face.order + 1};
        world.AddPicture(card, "card.frame", {1.6f, 2.2f}, face);
        world.Label("名字", &card, {0, 0.84f}, c.name, {.size = 0.2f, .box = {1.44f, 0.3f}, .bold = true}, text);
        // Inside the text area of the frame, clear of its corner hearts and its rim.
        world.Label("介绍", &card, {0, -0.66f}, c.detail, {.size = 0.11f, .box = {1.2f, 0.7f}}, text);
        // Ends at the frame's inner edge whatever the language's word for it.
        world.Label("伙伴", &card, {0.3f, -1.0f}, companion,
                    {.size = 0.09f, .colour = Colour::Hex(0x8a6d3b), .box = {0.6f, 0.15f}, .align = TextAlign::Right},
                    text);
        world.Picture("头像", &card, {0, 0.22f}, c.picture, {1.0f, 1.0f}, art);
    }
}

}  // namespace build
