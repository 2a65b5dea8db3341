/*
 * Puts together in code the entities that the card scripts look up. BuildCardTable makes the
 * camera and controllers first, then the slot, the hand and the pointer. DealCard is for later: it
 * finds the hand through Instance and the template in the current scene, so the table must be
 * loaded by then.
 */
#include "tests/cards/CardTableScene.h"

#include "platform/Components.h"
#include "scenes/SceneNames.h"
#include "tests/support/ScenePaths.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/Tags.h"

namespace {
// The order of the children is a contract: title, description, badge and picture are read as
// children 0 to 3, and the cost as the first child of the badge. A new part belongs at the end.
Entity& MakeCardTemplate(Scene& s) {
    Entity& card = s.CreateTemplate("card");
    card.tag = tags::card;
    card.Add<SpriteRenderer>().size = {1.6f, 2.2f};
    card.Add<TriggerArea>().size = {1.6f, 2.2f};
    s.Create("title", &card).Add<Text>();
    s.Create("description", &card).Add<Text>().text = "Adds {buff}.";
    Entity& badge = s.Create("badge", &card);
    badge.Add<SpriteRenderer>();
    s.Create("cost", &badge).Add<Text>();
    s.Create("picture", &card).Add<SpriteRenderer>();
    card.Add<CardBase>();
    card.Add<CardEffect>();
    return card;
}

Entity& MakeArrow(Scene& s, int nodes) {
    Entity& node = s.CreateTemplate("node");
    node.Add<SpriteRenderer>();
    Entity& head = s.CreateTemplate("head");
    head.Add<SpriteRenderer>();
    Entity& e = s.Create("arrow");
    e.Add<Group>().alpha = 0;
    auto& a = e.Add<CardArrow>();
    a.ArrowNodeTemplate = node.ref();
    a.ArrowHeadTemplate = head.ref();
    a.arrowNodeNum = nodes;
    return e;
}

Entity& MakeEdge(Scene& s) {
    Entity& edge = s.CreateTemplate("edge");
    edge.localScale = {0.8f, 0.8f, 1};
    s.Create("frame", &edge).Add<SpriteRenderer>().colour.a = 0;
    return edge;
}

}  // namespace

void BuildHand(Scene& s) {
    MakeCardTemplate(s);
    Entity& curve = s.Create("handCurve");
    auto& spline = curve.Add<Spline>();
    const Vec3 up{0, 0, 1};
    // The knots mirror each other about x = 0, with the ends at y = -5.5 and a level middle at
    // -4.6. That makes a shallow arch on which a card in the middle rests upright and the others
    // lean outward.
    spline.knots = {
        {{-6, -5.5f}, {}, {2, 0.5f}, up}, {{0, -4.6f}, {-2, 0}, {2, 0}, up}, {{6, -5.5f}, {-2, 0.5f}, {}, up}};
    Entity& pile = s.Create("drawPile");
    pile.localPosition = {-8, -4.5f};
    s.Create("count", &pile).Add<Text>();
    Entity& discard = s.Create("discard");
    discard.localPosition = {8, -4.5f};
    auto& h = s.Create("hand").Add<HandManager>();
    h.maxHandSize = 10;
    h.handCurve = Ref<Spline>(&spline);
    h.spawnPoint = pile.ref();
    h.disCardPoint = discard.ref();
}

void MakePointer(Scene& s, MouseCtrl& m, bool touch, int arrowNodes) {
    Entity& pointer = m.entity();
    pointer.tag = "mouse";
    pointer.Add<SpriteRenderer>();
    // The tiny radius makes the pointer nearly a point, so it touches a card just where it is
    // placed.
    auto& area = pointer.Add<TriggerArea>();
    area.shape = TriggerShape::Circle;
    area.radius = 0.05f;
    m.isMobile = touch;
    m.cardArrow = MakeArrow(s, arrowNodes).ref();
    m.edge = MakeEdge(s).ref();
}

void BuildCardTable(Scene& s, bool touch, int arrowNodes) {
    s.Create("Main Camera").Add<Camera>();
    Entity& controllers = s.Create("controllers");
    controllers.SetActive(false);
    auto& player = controllers.Add<PlayerCtrl>();
    player.energy = 3;
    controllers.Add<RoundCtrl>().canCheck = true;
    auto& music = controllers.Add<Music>();
    music.music.push_back(Ref<AudioSource>(&s.Create("sound", &controllers).Add<AudioSource>()));

    player.cardSlot = &CreateAtPath(s, names::cardSlot);
    BuildHand(s);
    MakePointer(s, s.Create("mouse").Add<MouseCtrl>(), touch, arrowNodes);
}

Entity& DealCard(const CardTraits& traits) {
    HandManager& hand = *HandManager::Instance();
    // The clone starts at the draw pile, so a test has to let time pass before the card is at its
    // place in the hand.
    Entity& card = *Behaviour::Instantiate(*Scene::Current().FindTemplate("card"), hand.spawnPoint->position());
    auto& base = *card.Get<CardBase>();
    // The traits are written before the first frame of the card, which is when currentEnergy takes
    // over the cost.
    base.energy = traits.energy;
    base.isArrow = traits.isArrow;
    base.arrowType = traits.arrowType;
    // This flag and the list entry below are set by hand because DrawCard is passed over: no hand
    // limit is checked and no card leaves the pile.
    base.isOnHand = true;
    hand.handCard.push_back(card.ref());
    return card;
}
