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
        world.AddArea(card, cardlayout::size);
        const Layer face = layers::preview, text{face.layer, face.order + 2}, art{face.layer, face.order + 1};
        world.AddPicture(card, "card.frame", cardlayout::size, face);
        const cardlayout::Area& band = cardlayout::titleBand;
        const cardlayout::Area& area = cardlayout::descriptionArea;
        // Laid out as a card: its name, story and companion line in the places of the title,
        // the description and the badge, its portrait in the picture's.
        AsPart(CardPart::title,
               world.Label(
                   "名字", &card, band.centre, c.name,
                   {.size = 0.26f, .box = {band.size.x - 0.2f, band.size.y - 0.04f}, .bold = true, .minScale = 0.6f},
                   text));
        // Inside the text area of the frame, clear of its corner hearts and its rim, above the
        // companion line. A companion's story runs longer than a card's rule, so it may shrink
        // further.
        AsPart(CardPart::description,
               world.Label("介绍", &card, {0, area.centre.y + 0.1f}, c.detail,
                           {.size = 0.24f, .box = {area.size.x - 0.08f, area.size.y - 0.3f}, .minScale = 0.7f}, text));
        // Ends at the frame's inner edge whatever the language's word for it.
        AsPart(CardPart::badge,
               world.Label(
                   "伙伴", &card, {0.35f, area.bottom() + 0.13f}, companion,
                   {.size = 0.16f, .colour = Colour::Hex(0x8a6d3b), .box = {1.1f, 0.2f}, .align = TextAlign::Right},
                   text));
        const float side = cardlayout::pictureWell.size.y - 0.04f;
        AsPart(CardPart::picture,
               world.Picture("头像", &card, cardlayout::pictureWell.centre, c.picture, {side, side}, art));
    }
}

}  // namespace build
