// The cards' behaviours on the game scene: every card template with its numbers from the
// content, the hand on its curve between the draw pile and the discard point, the pointer,
// the targeting arrow and the end-turn button.
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/UI/MouseOnChange.h"

namespace {

void WireCardTemplates(Scene& scene, const Content& content) {
    for (const CardData& data : content.cards) {
        Entity& card = NeedTemplate(scene, names::Card(data));
        auto& base = card.Add<CardBase>();
        if (data.emotionShow) base.emotionShow = NeedTemplate(scene, names::EmotionInfo(*data.emotionShow)).ref();
        static_cast<CardNumbers&>(base) = data;
        base.currentEnergy = data.energy;
        card.Add<CardEffect>();
    }
    // Records and composed cards are made from the blank card; enchantments show as cards.
    NeedTemplate(scene, names::customCard).Add<CardBase>();
    NeedTemplate(scene, names::customCard).Add<CardEffect>();
    const Enchantments& e = content.enchantments;
    for (const EnchantmentCard* option : {&e.extraBuff, &e.extraDebuff, &e.extraHealth})
        NeedTemplate(scene, names::Enchantment(*option)).Add<CardBase>();
    for (const EnchantmentCard& option : e.cardEnchantment)
        NeedTemplate(scene, names::Enchantment(option)).Add<CardBase>();
}

void WireHand(Scene& scene, const Content& content) {
    auto& curve = *Need(scene, names::handCurve).Get<Spline>();
    // The cards stand upright along the curve when its up vector is the view axis.
    for (Spline::Knot& knot : curve.knots) knot.up = {0, 0, 1};
    auto& hand = Need(scene, names::handManager).Add<HandManager>();
    hand.maxHandSize = content.player.maxHandSize;
    hand.handCurve = Ref<Spline>(&curve);
    hand.spawnPoint = Need(scene, names::drawPile).ref();
    hand.disCardPoint = Need(scene, names::discardPoint).ref();
}

void WirePointer(Scene& scene, const Content& content) {
    Entity& arrowEntity = Need(scene, names::cardArrow);
    auto& arrow = arrowEntity.Add<CardArrow>();
    arrow.ArrowHeadTemplate = NeedTemplate(scene, names::arrowHead).ref();
    arrow.ArrowNodeTemplate = NeedTemplate(scene, names::arrowNode).ref();
    arrow.arrowNodeNum = content.player.arrowNodeNum;
    arrow.scaleFactor = content.player.arrowScale;

    auto& mouse = Need(scene, names::pointer).Add<MouseCtrl>();
    mouse.isMobile = CurrentOptions().touch;
    mouse.cardArrow = arrowEntity.ref();
    mouse.edge = NeedTemplate(scene, names::edge).ref();

    Need(scene, names::endButton).Add<MouseOnChange>();
}

}  // namespace

void WireCards(Scene& scene, const Content& content) {
    WireCardTemplates(scene, content);
    WireHand(scene, content);
    WirePointer(scene, content);
}
