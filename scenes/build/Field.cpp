// Everything outside the canvas: the clock, the companions' slots, the grid, the desk, the
// event controller's backdrop, the pointer, the targeting arrow and the hand's curve.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"
#include "脚本/PanelMode.h"
#include "脚本/Tags.h"

namespace build {
namespace {

constexpr Vec2 kTileSize{1.45f, 1.35f};
constexpr Vec2 kScreen{21.4f, 12};

void Clock(Builder& b, const Content& content) {
    Entity& background = b.Node(names::background, nullptr);
    Entity& clock = b.Picture("钟", &background, {-9, 4.2f}, "clock", {2, 2}, layers::desk);
    // The hand turns about the clock's centre, so its picture hangs above its own pivot.
    Entity& hand = AsPart(ClockPart::hand, b.Node("指针", &clock));
    hand.localRotation = 90;
    b.Picture("针", &hand, {0, 0.33f}, "clock.hand", {0.16f, 0.8f}, layers::deskPicture);
    AsPart(ClockPart::text,
           b.Label("文字", &clock, {0, -1.3f}, content.Text("clock"), {.size = 0.3f, .bold = true}, layers::deskText));
}

void Grid(Builder& b, const Content& content) {
    Entity& grid = b.Node(names::grid, nullptr);
    int i = 0;
    for (const TileData& tile : content.player.tiles) {
        Entity& e = b.Picture("地块" + std::to_string(i++), &grid, tile.position, "tile", kTileSize, layers::tile);
        e.tag = tags::ground;
        b.AddArea(e, kTileSize);
    }
}

void Desk(Builder& b) {
    Entity& desk = b.Picture(names::desk, nullptr, {6, 1.5f}, "desk", {3.8f, 5.2f}, layers::desk);
    // Rests at 1.9: the chosen event's picture pulses to 2.1 and back when it lands here.
    Entity& picture = AsPart(EventPart::picture, b.Node("图片", &desk, {0, 0.9f}));
    picture.localScale = Vec3::One() * 1.9f;
    b.AddPicture(picture, "", {1.5f, 1.1f}, layers::deskPicture);
    b.AddText(AsPart(EventPart::text, b.Node("文字", &desk, {0, -0.83f})), "", {.size = 0.22f, .box = {3.3f, 1.2f}},
              layers::deskText);
    // What the chosen option did, under its story, which rarely says it.
    b.AddText(b.Node("奖励", &desk, {0, -1.97f}), "",
              {.size = 0.32f, .colour = Colour::Hex(0x6b4a2b), .box = {3.3f, 1.0f}, .bold = true}, layers::deskText);
}

}  // namespace

void Field(Builder& world, const Content& content) {
    Clock(world, content);
    Entity& box = world.Node(names::characterBox, nullptr);
    world.Node("槽0", &box, {-9.6f, -2});
    world.Node("槽1", &box, {-8.2f, -2});
    Grid(world, content);
    Desk(world);
    Entity& events = world.Node(names::eventCtrl, nullptr, {0, 0.3f});
    Image& dim = world.AddImage(events, "fade", kScreen + Vec2{1, 1}, layers::eventBackdrop);
    dim.colour = {0, 0, 0, 0};
    world.AddGroup(events, 1, false);
    Entity& pointer = world.Picture(names::pointer, nullptr, {}, "pointer", {0.5f, 0.5f}, layers::pointer);
    pointer.tag = PointerTag(PointerMode::play);
    auto& area = world.AddArea(pointer, {});
    area.shape = TriggerShape::Circle;
    area.radius = 0.08f;
    world.AddGroup(world.Node(names::cardArrow, nullptr), 0, false);
    auto& curve = world.Node(names::handCurve, nullptr).Add<Spline>();
    for (const KnotData& k : content.player.handCurve) curve.knots.push_back({k.position, k.tangentIn, k.tangentOut});
    world.Node(names::discardPoint, nullptr, {10, -5.5f});
}

}  // namespace build
