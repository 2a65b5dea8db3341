// The enchantment cards' values from the content. The card templates' CardEffect comes with
// their numbers in WireCards.
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/CardEnchantment.h"

void WireEffects(Scene& scene, const Content& content) {
    const Enchantments& e = content.enchantments;
    auto wire = [&scene](const EnchantmentCard& option) {
        NeedTemplate(scene, names::Enchantment(option)).Add<CardEnchantment>().enchantment = option.value;
    };
    for (const EnchantmentCard& option : e.cardEnchantment) wire(option);
    for (const EnchantmentCard* option : {&e.extraBuff, &e.extraDebuff, &e.extraHealth}) wire(*option);
}
