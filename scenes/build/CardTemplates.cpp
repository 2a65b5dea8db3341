// The card templates: one per catalogue card, the blank card that records and composed cards
// are made from, and the enchantment cards.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

namespace build {
namespace {

constexpr Vec2 kCardSize{1.6f, 2.2f};

Entity& CardRoot(Builder& b, std::string name) {
    Entity& e = b.Template(std::move(name));
    e.tag = "card";
    b.AddArea(e, kCardSize);
    return e;
}

}  // namespace

void CardFace(Builder& b, Entity& root, const Face& face) {
    const Layer text{face.layer.layer, face.layer.order + 2}, art{face.layer.layer, face.layer.order + 1};
    b.AddPicture(root, face.frame, kCardSize, face.layer);
    auto addText = [&](const char* name, Vec2 at, const LocalText* t, Font font) {
        Entity& e = b.Node(name, &root, at);
        if (t) b.AddLocal(e, *t, font, text);
        else b.AddText(e, "", font, text);
    };
    addText("标题", {0, 0.84f}, face.title, {.size = 0.18f, .box = {1.44f, 0.3f}, .bold = true});
    // Narrower than the text area, so a full line keeps off its rim.
    addText("描述", {0, -0.63f}, face.description, {.size = 0.125f, .box = {1.2f, 0.8f}});
    // On the corner, off the title band, so a long title is not hidden under it.
    Entity& badge = b.Picture("费用", &root, {-0.78f, 1.08f}, "card.cost", {0.46f, 0.46f}, art);
    b.AddText(b.Node("数字", &badge), face.cost, {.size = 0.28f, .bold = true}, text);
    // An enchantment or a day's record has no cost of its own; a composed card gets its badge
    // back with the cost it is built with.
    badge.SetActive(!face.cost.empty());
    b.Picture("图片", &root, {0, 0.16f}, face.picture, {1.36f, 0.92f}, art);
}

void CardTemplates(Builder& world, const Content& content) {
    for (const CardData& card : content.cards)
        CardFace(world, CardRoot(world, names::Card(card)),
                 {&card.title, &card.description, std::to_string(card.energy),
                  card.isArrow ? "card.frame.arrow" : "card.frame", card.picture, layers::card});
    // Its title, picture and text are written by the code that makes records and composed
    // cards, so they carry no language holder that would overwrite them.
    CardFace(world, CardRoot(world, names::customCard), {.picture = "", .layer = layers::card});
    const Enchantments& e = content.enchantments;
    std::vector<const EnchantmentCard*> all{&e.extraBuff, &e.extraDebuff, &e.extraHealth};
    for (const auto& card : e.cardEnchantment) all.push_back(&card);
    for (const EnchantmentCard* card : all)
        CardFace(world, CardRoot(world, names::Enchantment(*card)),
                 {&card->title, &card->description, "", "card.frame", card->picture, layers::card});
}

}  // namespace build
