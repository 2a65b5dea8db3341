// enchantments.json: the options of the night's last pick, one for every enchantment value.
#include <set>

#include "scenes/content/Readers.h"

namespace content {
namespace {

EnchantmentCard ReadEnchantment(const Node& node) {
    node.AllowOnly({"id", "enchantment", "title", "description", "picture"});
    EnchantmentCard card;
    card.id = node.At("id").String();
    card.value = node.At("enchantment").Enum<enchantment>();
    card.title = node.At("title").Text();
    card.description = node.At("description").Text();
    card.picture = node.String("picture", "card.pic.event");
    return card;
}

// The extra options are offered only for a first effect with the matching numbers, so each
// must carry the enchantment that changes those numbers.
void ReadExtra(const Node& root, const char* key, enchantment expected, EnchantmentCard& out) {
    out = ReadEnchantment(root.At(key));
    if (out.value != expected)
        root.At(key)
            .At("enchantment")
            .Fail(std::string("must be \"") + EnumNames(expected)[static_cast<int>(expected)] + "\"");
}

}  // namespace

void ReadEnchantments(const Node& root, Content& out) {
    root.AllowOnly({"cardEnchantment", "extraBuff", "extraDebuff", "extraHealth"});
    Enchantments& e = out.enchantments;
    for (const Node& node : root.At("cardEnchantment").Items()) e.cardEnchantment.push_back(ReadEnchantment(node));
    if (e.cardEnchantment.size() < 3) root.At("cardEnchantment").Fail("needs at least three options");
    ReadExtra(root, "extraBuff", enchantment::belief, e.extraBuff);
    ReadExtra(root, "extraDebuff", enchantment::matching, e.extraDebuff);
    ReadExtra(root, "extraHealth", enchantment::cheerUp, e.extraHealth);
    std::set<std::string> ids;
    auto items = root.At("cardEnchantment").Items();
    for (std::size_t i = 0; i < e.cardEnchantment.size(); ++i)
        if (!ids.insert(e.cardEnchantment[i].id).second) items[i].At("id").Fail("used twice");
}

}  // namespace content
