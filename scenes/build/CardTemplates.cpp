// The card templates: one per catalogue card, the blank card that records and composed cards
// are made from, and the enchantment cards.
#include "脚本/CardLayout.h"
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"
#include "脚本/Tags.h"

namespace build {
namespace {

Entity& CardRoot(Builder& b, std::string name) {
    Entity& e = b.Template(std::move(name));
    e.tag = tags::card;
    b.AddArea(e, cardlayout::size);
    return e;
}

// Inside their plates, clear of the rim. The description's floor is the size at which a
// hovered card still reads at 1280×720; a text that needs less is tightened in the content.
constexpr Vec2 kTitleBox{cardlayout::titleBand.size.x - 0.2f, cardlayout::titleBand.size.y - 0.04f};
constexpr Vec2 kDescriptionBox{cardlayout::descriptionArea.size.x - 0.08f, cardlayout::descriptionArea.size.y - 0.06f};
constexpr float kDescriptionSize = 0.28f, kComposedFloor = 0.15f;

}  // namespace

void CardFace(Builder& b, Entity& root, const Face& face) {
    const Layer text{face.layer.layer, face.layer.order + 2}, art{face.layer.layer, face.layer.order + 1};
    b.AddPicture(root, face.frame, cardlayout::size, face.layer);
    auto addText = [&](CardPart part, const char* name, Vec2 at, const LocalText* t, Font font) {
        Entity& e = AsPart(part, b.Node(name, &root, at));
        if (t)
            b.AddLocal(e, *t, font, text);
        else
            b.AddText(e, "", font, text);
    };
    addText(CardPart::title, "标题", cardlayout::titleBand.centre, face.title,
            {.size = 0.26f, .box = kTitleBox, .bold = true, .minScale = 0.6f});
    addText(CardPart::description, "描述", cardlayout::descriptionArea.centre, face.description,
            {.size = kDescriptionSize, .box = kDescriptionBox, .minScale = face.descriptionFloor / kDescriptionSize});
    // On the corner, off the title band, so a long title is not hidden under it.
    Entity& badge = AsPart(CardPart::badge, b.Picture("费用", &root, cardlayout::badgeAt, "card.cost",
                                                      {cardlayout::badgeSize, cardlayout::badgeSize}, art));
    b.AddText(b.Node("数字", &badge), face.cost, {.size = 0.32f, .bold = true}, text);
    // An enchantment or a day's record has no cost of its own; a composed card gets its badge
    // back with the cost it is built with.
    badge.SetActive(!face.cost.empty());
    AsPart(CardPart::picture,
           b.Picture("图片", &root, cardlayout::pictureWell.centre, face.picture, face.pictureSize, art));
}

void CardTemplates(Builder& world, const Content& content) {
    for (const CardData& card : content.cards)
        CardFace(world, CardRoot(world, names::Card(card)),
                 {&card.title, &card.description, std::to_string(card.energy),
                  card.isArrow ? "card.frame.arrow" : "card.frame", card.picture, layers::card});
    // Its title, picture and text are written by the code that makes records and composed
    // cards, so they carry no language holder that would overwrite them. A composed card
    // joins three texts: it may shrink further, and is read large at night.
    CardFace(world, CardRoot(world, names::customCard),
             {.picture = "", .layer = layers::card, .descriptionFloor = kComposedFloor});
    const Enchantments& e = content.enchantments;
    std::vector<const EnchantmentCard*> all{&e.extraBuff, &e.extraDebuff, &e.extraHealth};
    for (const auto& card : e.cardEnchantment) all.push_back(&card);
    for (const EnchantmentCard* card : all)
        CardFace(world, CardRoot(world, names::Enchantment(*card)),
                 {&card->title, &card->description, "", "card.frame", card->picture, layers::card});
}

}  // namespace build
