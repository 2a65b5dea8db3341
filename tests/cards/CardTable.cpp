#include "tests/cards/CardTable.h"

#include "脚本/CardEffect.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/Music.h"

namespace {
Entity& MakeCardTemplate(Scene& s) {
    Entity& card = s.CreateTemplate("card");
    card.tag = "card";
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

Entity& MakeArrow(Scene& s) {
    Entity& node = s.CreateTemplate("node");
    node.Add<SpriteRenderer>();
    Entity& head = s.CreateTemplate("head");
    head.Add<SpriteRenderer>();
    Entity& e = s.Create("arrow");
    e.Add<Group>().alpha = 0;
    auto& a = e.Add<CardArrow>();
    a.ArrowNodeTemplate = node.ref();
    a.ArrowHeadTemplate = head.ref();
    a.arrowNodeNum = 10;
    return e;
}

Entity& MakeEdge(Scene& s) {
    Entity& edge = s.CreateTemplate("edge");
    edge.localScale = {0.8f, 0.8f, 1};
    s.Create("frame", &edge).Add<SpriteRenderer>().colour.a = 0;
    return edge;
}

void MakeHand(Scene& s) {
    Entity& curve = s.Create("handCurve");
    auto& spline = curve.Add<Spline>();
    const Vec3 up{0, 0, 1};
    spline.knots = {{{-6, -5.5f}, {}, {2, 0.5f}, up}, {{0, -4.6f}, {-2, 0}, {2, 0}, up}, {{6, -5.5f}, {-2, 0.5f}, {}, up}};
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
}  // namespace

void CardTable::Build(bool touch) {
    scene = &game.Load([&](Scene& s) {
        s.Create("Main Camera").Add<Camera>();
        Entity& controllers = s.Create("controllers");
        controllers.SetActive(false);
        auto& p = controllers.Add<PlayerCtrl>();
        p.energy = 3;
        controllers.Add<RoundCtrl>().canCheck = true;
        auto& music = controllers.Add<Music>();
        music.music.push_back(Ref<AudioSource>(&s.Create("sound", &controllers).Add<AudioSource>()));

        Entity& canvas = s.Create("Canvas");
        slot = &s.Create("卡牌位置", &s.Create("操作", &canvas));
        cardTemplate = &MakeCardTemplate(s);
        MakeHand(s);

        Entity& pointer = s.Create("mouse");
        pointer.tag = "mouse";
        pointer.Add<SpriteRenderer>();
        pointer.Add<TriggerArea>().shape = TriggerShape::Circle;
        pointer.Get<TriggerArea>()->radius = 0.05f;
        auto& m = pointer.Add<MouseCtrl>();
        m.isMobile = touch;
        m.cardArrow = MakeArrow(s).ref();
        m.edge = MakeEdge(s).ref();
    });
    mouse = MouseCtrl::Instance();
    hand = HandManager::Instance();
    player = PlayerCtrl::Instance();
    round = RoundCtrl::Instance();
    arrow = scene->FindObjectOfType<CardArrow>();
    game.Frames(1);
}

Entity& CardTable::Deal(CardSpec spec) {
    Entity& card = *Behaviour::Instantiate(*cardTemplate, hand->spawnPoint->position());
    CardBase& base = Base(card);
    base.energy = spec.energy;
    base.isArrow = spec.isArrow;
    base.arrowType = spec.arrowType;
    base.isOnHand = true;
    hand->handCard.push_back(card.ref());
    return card;
}

Entity& CardTable::Tile(Vec2 at, std::optional<bool> nagtive) {
    Entity& tile = scene->Create("tile");
    tile.tag = "ground";
    tile.localPosition = {at.x, at.y};
    tile.Add<TriggerArea>().size = {1, 1};
    auto& ground = tile.Add<Ground>();
    if (nagtive) {
        // Inactive: the tile only needs to know which side stands on it.
        Entity& emotion = scene->Create("emotion");
        emotion.SetActive(false);
        emotion.Add<Emotion>().isNagtive = *nagtive;
        ground.emotion = emotion.ref();
    }
    return tile;
}

void CardTable::FillDeck(int count) {
    for (int i = 0; i < count; ++i) player->deck.push_back(cardTemplate->ref());
    player->deckNum = static_cast<int>(player->deck.size());  // its own frame step does not run here
}

void CardTable::Hover(float x, float y) {
    game.Move(x, y);
    game.UntilFixedStep();  // enter
    game.UntilFixedStep();  // stay
    game.Frames(1);
}

void CardTable::Drag(Entity& card, float x, float y) {
    const Vec3 at = card.position();
    Hover(at.x, at.y);
    game.Press();
    game.Move(x, y);
    game.Seconds(0.5f);
    game.Release();
}
