// The cards' behaviours on the game scene: every card template with its numbers from the
// content, the hand on its curve between the draw pile and the discard point, the pointer,
// the targeting arrow and the end-turn button.
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/Wiring.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/UI/MouseOnChange.h"

namespace {

Ref<Entity> TemplateRef(Scene& scene, const std::string& name) { return scene.FindTemplate(name)->ref(); }

void WireCardTemplates(Scene& scene, const Content& content) {
    for (const CardData& data : content.cards) {
        Entity& card = *scene.FindTemplate(names::Card(data));
        auto& base = card.Add<CardBase>();
        if (data.emotionShow) base.emotionShow = TemplateRef(scene, names::EmotionInfo(*data.emotionShow));
        base.arrowType = data.arrowType;
        base.isArrow = data.isArrow;
        base.energy = data.energy;
        base.cardNum = data.cardNum;
        base.currentEnergy = data.energy;
        base.buff = data.buff;
        base.debuff = data.debuff;
        base.damage = data.damage;
        base.InsHealth = data.InsHealth;
        base.extraCardNum = data.extraCardNum;
        base.buff1 = data.buff1;
        base.debuff1 = data.debuff1;
        base.damage1 = data.damage1;
        base.InsHealth1 = data.InsHealth1;
        card.Add<CardEffect>();
    }
    // Records and composed cards are made from the blank card; enchantments show as cards.
    scene.FindTemplate(names::customCard)->Add<CardBase>();
    scene.FindTemplate(names::customCard)->Add<CardEffect>();
    const Enchantments& e = content.enchantments;
    for (const EnchantmentCard* option : {&e.extraBuff, &e.extraDebuff, &e.extraHealth})
        scene.FindTemplate(names::Enchantment(*option))->Add<CardBase>();
    for (const EnchantmentCard& option : e.cardEnchantment) scene.FindTemplate(names::Enchantment(option))->Add<CardBase>();
}

void WireHand(Scene& scene, const Content& content) {
    auto& curve = *scene.Find(names::handCurve)->Get<Spline>();
    // The cards stand upright along the curve when its up vector is the view axis.
    for (Spline::Knot& knot : curve.knots) knot.up = {0, 0, 1};
    auto& hand = scene.Find(names::handManager)->Add<HandManager>();
    hand.maxHandSize = content.player.maxHandSize;
    hand.handCurve = Ref<Spline>(&curve);
    hand.spawnPoint = scene.Find(names::drawPile)->ref();
    hand.disCardPoint = scene.Find(names::discardPoint)->ref();
}

void WirePointer(Scene& scene, const Content& content) {
    Entity& arrowEntity = *scene.Find(names::cardArrow);
    auto& arrow = arrowEntity.Add<CardArrow>();
    arrow.ArrowHeadTemplate = TemplateRef(scene, names::arrowHead);
    arrow.ArrowNodeTemplate = TemplateRef(scene, names::arrowNode);
    arrow.arrowNodeNum = content.player.arrowNodeNum;
    arrow.scaleFactor = content.player.arrowScale;

    auto& mouse = scene.Find(names::pointer)->Add<MouseCtrl>();
    mouse.isMobile = CurrentOptions().touch;
    mouse.cardArrow = arrowEntity.ref();
    mouse.edge = TemplateRef(scene, names::edge);

    scene.Find(names::endButton)->Add<MouseOnChange>();
}

}  // namespace

void WireCards(Scene& scene, const Content& content) {
    WireCardTemplates(scene, content);
    WireHand(scene, content);
    WirePointer(scene, content);
}
