/*
 * Loads the table into the test game and keeps plain pointers to its controllers, which the tests
 * then set and read directly. Tile and FillDeck add to that table, so Build has to come first.
 * Drag goes through Hover, so the card has been reported under the pointer before the button goes
 * down.
 */
#include "tests/cards/CardTable.h"

#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/Tags.h"

void CardTable::Build(bool touch) {
    scene = &game.Load([&](Scene& s) { BuildCardTable(s, touch); });
    slot = scene->Find("Canvas/操作/卡牌位置");
    mouse = MouseCtrl::Instance();
    hand = HandManager::Instance();
    player = PlayerCtrl::Instance();
    round = RoundCtrl::Instance();
    arrow = scene->FindObjectOfType<CardArrow>();
    game.Frames(1);
}

Entity& CardTable::Tile(Vec2 at, std::optional<bool> nagtive) {
    Entity& tile = scene->Create("tile");
    tile.tag = tags::ground;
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
    Entity& card = *scene->FindTemplate("card");
    // Every entry refers to the one template, so with this deck a test can count cards but not
    // tell them apart.
    for (int i = 0; i < count; ++i) player->deck.push_back(card.ref());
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
