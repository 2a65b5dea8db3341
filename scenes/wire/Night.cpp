// The night and the morning on the game scene: the card controller's night panel, the pools of
// the morning's offer and the enchantment options of the composition; and the two buttons of
// the deck view, one for the draw pile and one for the whole deck.
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/CardCtrl.h"
#include "脚本/UI/DeckShow.h"

namespace {
std::vector<Ref<Entity>> Templates(Scene& scene, const std::vector<std::string>& ids) {
    std::vector<Ref<Entity>> templates;
    for (const std::string& id : ids) templates.push_back(NeedTemplate(scene, id).ref());
    return templates;
}

Ref<Entity> Option(Scene& scene, const EnchantmentCard& card) {
    return NeedTemplate(scene, names::Enchantment(card)).ref();
}
}  // namespace

void WireNight(Scene& scene, const Content& content) {
    CardCtrl& cards = NeedOn<CardCtrl>(scene, names::cardCtrl);
    cards.sleepPanel = Need(scene, names::sleepPanel).ref();
    cards.arrowCard = Templates(scene, content.arrowCard);
    cards.noArrowCard = Templates(scene, content.noArrowCard);
    const Enchantments& e = content.enchantments;
    for (const EnchantmentCard& option : e.cardEnchantment) cards.cardEnchantment.push_back(Option(scene, option));
    cards.extraBuff = Option(scene, e.extraBuff);
    cards.extraDebuff = Option(scene, e.extraDebuff);
    cards.extraHealth = Option(scene, e.extraHealth);

    Entity& deckView = Need(scene, names::deckPanel);
    for (auto [button, isAll] : {std::pair{names::pileButton, false}, std::pair{names::deckButton, true}}) {
        auto& opener = Need(scene, button).Add<DeckShow>();
        opener.isAll = isAll;
        opener.deckUI = deckView.ref();
    }
}
