/*
 * Puts emotions on the board scene and reads back what the tests compare: free tiles, live clones
 * and floating texts. Loading goes through the virtual Build and then runs one frame, so the
 * controllers are ready when Put or FillTo places something. A test may call SetUp again to start
 * over on a new board.
 */
#include "tests/emotions/Board.h"

#include <algorithm>

#include "platform/Components.h"
#include "tests/emotions/BoardScene.h"

void Board::SetUp() {
    game.Load([this](Scene& scene) { Build(scene); });
    game.Frames(1);
}

void Board::Build(Scene& scene) { BuildBoardScene(scene); }

Entity& Board::Template(emotionType kind) {
    return *game.scene().FindTemplate(EnumNames(kind)[static_cast<int>(kind)]);
}

// Tiles are stored row by row, so (1, 2) is entry 2 * 6 + 1 = 13.
Ground& Board::TileAt(int x, int y) { return *grid().groundList[y * kColumns + x]->Get<Ground>(); }

Emotion& Board::Put(emotionType kind, int health, int x, int y) {
    Emotion& emotion = *GroundCtrl::Place(Template(kind), TileAt(x, y), false);
    // Replaces the template's health before the first frame, so the emotion starts with the value
    // the test asked for.
    emotion.health = health;
    game.Frames(1);
    return emotion;
}

void Board::FillTo(int count, int health) {
    // Stops at the count or at the last tile, whichever comes first; taken tiles are passed over,
    // and the count includes emotions placed earlier.
    for (int i = 0; i < kColumns * kRows && listed() < count; ++i) {
        Ground& tile = *grid().groundList[i]->Get<Ground>();
        if (tile.IsFree()) GroundCtrl::Place(Template(emotionType::bored), tile, false)->health = health;
    }
    game.Frames(1);
}

int Board::freeTiles() {
    return static_cast<int>(std::count_if(grid().groundList.begin(), grid().groundList.end(),
                                          [](const Ref<Entity>& t) { return t->Get<Ground>()->IsFree(); }));
}

int Board::CountClones(const std::string& templateName) {
    const std::string name = templateName + "(Clone)";
    // An entity marked for destruction can still be among the roots, so it is left out.
    return static_cast<int>(std::count_if(game.scene().roots().begin(), game.scene().roots().end(),
                                          [&](Entity* e) { return e->name == name && !e->isDestroying(); }));
}

std::vector<std::string> Board::Floating(const std::string& templateName) {
    std::vector<std::string> texts;
    for (Entity* e : game.scene().roots())
        if (e->name == templateName + "(Clone)" && !e->isDestroying()) texts.push_back(e->Get<Text>()->text);
    return texts;
}

bool Board::Shows(const std::string& templateName, const std::string& text) {
    auto texts = Floating(templateName);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
