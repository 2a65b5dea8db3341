// player.json: the numbers the controllers start with, the hand's curve and the grid.
#include "scenes/content/Readers.h"

namespace content {
namespace {

// Reads an optional whole number of at least 1; an absent key yields the fallback.
int Positive(const Node& root, const char* key, int fallback) {
    int v = root.Int(key, fallback);
    if (v < 1) root.At(key).Fail("must be at least 1");
    return v;
}

// An absent key returns the fallback unchecked; a value from the file must be above 0, so 0 itself
// is refused.
float PositiveFloat(const Node& root, const char* key, float fallback) {
    if (!root.Has(key)) return fallback;
    float v = root.At(key).Float();
    if (v <= 0) root.At(key).Fail("must be above 0");
    return v;
}

// Reads a list whose kinds must all lie on the side of IsPositive that the caller asks for.
// EnumList walks the same array as Items, so kinds[i] and items[i] belong together and the
// complaint names the exact entry.
std::vector<emotionType> Kinds(const Node& node, bool positive) {
    auto kinds = EnumList<emotionType>(node);
    if (kinds.empty()) node.Fail("empty");
    auto items = node.Items();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (IsPositive(kinds[i]) != positive) items[i].Fail(positive ? "not a positive kind" : "not a negative kind");
    return kinds;
}

// Lays the tiles out row by row, so tile (x, y) has index y * columns + x. With origin (1, 2) and
// spacing (3, 4), tile (2, 1) stands at (1 + 2 * 3, 2 + 1 * 4) = (7, 6).
std::vector<TileData> Grid(const Node& node) {
    node.AllowOnly({"columns", "rows", "origin", "spacing"});
    // An omitted side counts as 1, so leaving both out gives a single tile and fails the capacity
    // check.
    int columns = Positive(node, "columns", 1), rows = Positive(node, "rows", 1);
    // The grid's capacity is 24 emotions; fewer tiles would fill up before it.
    if (columns * rows < 24) node.Fail("needs at least 24 tiles");
    Vec2 origin = node.At("origin").Vector2(), spacing = node.At("spacing").Vector2();
    std::vector<TileData> tiles;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            tiles.push_back({{float(x), float(y)}, {origin.x + x * spacing.x, origin.y + y * spacing.y}});
    return tiles;
}

}  // namespace

// Single numbers left out of the file keep the value already in out.player, while both emotion
// lists, the curve and the grid are required.
void ReadPlayer(const Node& root, Content& out) {
    root.AllowOnly({"maxEnergy", "drawNum", "health", "fullDetermination", "maxHandSize", "extraAttackNum",
                    "eventDelay", "resultDelay", "spriteAnimTimer", "arrowNodeNum", "arrowScale", "PosEmoList",
                    "NagEmoList", "handCurve", "grid"});
    PlayerData& p = out.player;
    p.maxEnergy = Positive(root, "maxEnergy", p.maxEnergy);
    p.drawNum = Positive(root, "drawNum", p.drawNum);
    p.health = Positive(root, "health", p.health);
    // Zero is allowed here and for extraAttackNum, which is why neither goes through Positive.
    p.fullDetermination = root.Int("fullDetermination", p.fullDetermination);
    if (p.fullDetermination < 0) root.At("fullDetermination").Fail("must not be negative");
    p.maxHandSize = Positive(root, "maxHandSize", p.maxHandSize);
    p.extraAttackNum = root.Int("extraAttackNum", p.extraAttackNum);
    if (p.extraAttackNum < 0) root.At("extraAttackNum").Fail("must not be negative");
    p.eventDelay = PositiveFloat(root, "eventDelay", p.eventDelay);
    // ReadEvents measures its results against this delay, so this reader has to run first for the
    // file's value to count there.
    p.resultDelay = PositiveFloat(root, "resultDelay", p.resultDelay);
    p.spriteAnimTimer = PositiveFloat(root, "spriteAnimTimer", p.spriteAnimTimer);
    p.arrowNodeNum = Positive(root, "arrowNodeNum", p.arrowNodeNum);
    // Nodes shrink by 3 % each toward the card; past 33 the first ones would turn inside out.
    if (p.arrowNodeNum > 33) root.At("arrowNodeNum").Fail("must be 33 or less");
    p.arrowScale = PositiveFloat(root, "arrowScale", p.arrowScale);
    p.PosEmoList = Kinds(root.At("PosEmoList"), true);
    p.NagEmoList = Kinds(root.At("NagEmoList"), false);
    auto knots = root.At("handCurve").Items();
    // The count is checked before the loop, which indexes exactly three knots.
    if (knots.size() != 3) root.At("handCurve").Fail("needs exactly three knots");
    for (std::size_t i = 0; i < 3; ++i) {
        knots[i].AllowOnly({"position", "tangentIn", "tangentOut"});
        p.handCurve[i] = {knots[i].At("position").Vector3(), knots[i].At("tangentIn").Vector3(),
                          knots[i].At("tangentOut").Vector3()};
    }
    p.tiles = Grid(root.At("grid"));
}

}  // namespace content
