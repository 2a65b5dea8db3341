// "Canvas/操作": what the player reads and presses during the day: the card slot, energy,
// health, the draw pile, the end-turn button, the deck and settings buttons and the banners.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

namespace build {
namespace {

// One style for the energy and draw counts, the heart's number and the speed badge; the black
// outline keeps the white digits legible over whatever picture lies behind them.
const Font kCount{.size = 0.34f, .colour = Colour::White(), .bold = true, .outline = Colour::Black()};

// The text passed in is only a starting value ("0/0" or "0"), put on a child so it sorts above the
// picture at hudText.
Entity& Counter(Builder& b, Entity& parent, const char* name, Vec2 at, const char* picture, Vec2 size,
                std::string text) {
    Entity& e = b.Picture(name, &parent, at, picture, size, layers::hud);
    b.AddText(b.Node("文字", &e), std::move(text), kCount, layers::hudText);
    return e;
}

// The click area takes the picture's size, so the two stay matched when a caller changes it. The
// default layers suit ordinary HUD buttons; the settings button passes its own pair.
Entity& SmallButton(Builder& b, Entity& parent, const char* name, Vec2 at, Vec2 size, const LocalText& label,
                    Layer layer = layers::hud, Layer text = layers::hudText) {
    Entity& e = b.Picture(name, &parent, at, "button.small", size, layer);
    b.AddArea(e, size);
    b.Label("文字", &e, {}, label, {.size = 0.24f, .bold = true}, text);
    return e;
}

// Beside the settings button: the game speed while it is not normal.
void SpeedBadge(Builder& b, Entity& parent) {
    // A sibling of the settings button, not its child: that button is 1.4 wide around x 9.8, so it
    // starts at 9.1, just right of this point. The badge has no picture and starts with alpha 0
    // and empty text, so both must be set before it shows.
    Entity& e = b.Node("速度", &parent, {8.5f, 5.5f});
    b.AddGroup(e, 0, false);
    b.AddText(b.Node("文字", &e), "", kCount, layers::settingsButtonText);
}

void EndButton(Builder& b, Entity& parent, const Content& content) {
    constexpr Vec2 size{2.4f, 0.95f};
    Entity& e = b.Picture("结束回合", &parent, {9, -4.2f}, "button.endturn", size, layers::hud);
    e.Get<SpriteRenderer>()->raycastTarget = true;  // clicked by its on-screen area
    // Inert until the first turn has started.
    b.AddGroup(e, 0.45f, false);
    // Dimming alone does not stop a click, so the area is switched off separately. The clips below
    // change only alpha and scale, so enabling it is left to the code that starts the turn.
    b.AddArea(e, size).enabled = false;
    auto& animator = e.Add<Animator>();
    // Brightens from the alpha the button is built with and overshoots to 1.1 before settling at
    // 1. endTurn starts from those end values and returns to 0.45 and 0.92, so the two clips can
    // alternate without a jump.
    animator.clips["startTurn"] = {{{AnimProperty::Alpha, {{0, 0.45f}, {0.2f, 1}}},
                                    {AnimProperty::Scale, {{0, 0.92f}, {0.15f, 1.1f}, {0.3f, 1}}}}};
    animator.clips["endTurn"] = {
        {{AnimProperty::Alpha, {{0, 1}, {0.25f, 0.45f}}}, {AnimProperty::Scale, {{0, 1}, {0.25f, 0.92f}}}}};
    b.Label("文字", &e, {}, content.Text("endTurn"), {.size = 0.32f, .colour = Colour::White(), .bold = true},
            layers::hudText);
}

// Built invisible and with no text; the text has to be filled in before the "show" clip plays.
// hold is handed to FlashIn, so each banner sets its own timing.
void Banner(Builder& b, Entity& parent, const char* name, Vec2 at, const char* picture, Vec2 size, float font,
            float hold) {
    Entity& e = b.Picture(name, &parent, at, picture, size, layers::banner);
    b.AddGroup(e, 0, false);
    e.Add<Animator>().clips["show"] = FlashIn(hold);
    b.AddText(b.Node("文字", &e), "", {.size = font, .bold = true}, layers::bannerText);
}

}  // namespace

void Hud(Builder& ui, Entity& canvas, const Content& content) {
    Entity& hud = ui.Node("操作", &canvas);
    // Low enough that a hover card leaves the clock's turn count readable above it.
    ui.Node("卡牌位置", &hud, {-8.9f, 0.1f});
    Counter(ui, hud, "费用", {-8.2f, -3.6f}, "energy", {1.2f, 1.2f}, "0/0");
    Counter(ui, hud, "抽牌", {-9.3f, -5.1f}, "drawpile", {1.0f, 1.3f}, "0");
    Entity& heart = ui.Picture("精神", &hud, {-9.7f, -3.6f}, "heart", {1.2f, 1.2f}, layers::hud);
    // The same size as the heart and one order above it, so it covers the heart exactly and still
    // sorts under the number: 40, 41, 42.
    Image& fill = ui.AddImage(AsPart(HeartPart::fill, ui.Node("填充", &heart)), "heart.fill", {1.2f, 1.2f},
                              {SortLayer::Ui, layers::hud.order + 1});
    fill.fillMethod = FillMethod::Vertical;
    fill.raycastTarget = false;
    ui.AddText(AsPart(HeartPart::text, ui.Node("文字", &heart)), std::to_string(content.player.health), kCount,
               layers::hudText);
    EndButton(ui, hud, content);
    SmallButton(ui, hud, "牌堆", {9.4f, -1.0f}, {1.8f, 0.55f}, content.Text("drawPile"));
    SmallButton(ui, hud, "全部卡牌", {9.4f, -1.7f}, {1.8f, 0.55f}, content.Text("wholeDeck"));
    // These layers, 126 and 127, sort above the event layers, which end at 125; the default HUD
    // layers would leave the button hidden under an event.
    Entity& settings = SmallButton(ui, hud, "设置", {9.8f, 5.5f}, {1.4f, 0.5f}, content.Text("settings"),
                                   layers::settingsButton, layers::settingsButtonText);
    ui.AddGroup(settings, 1, false);
    SpeedBadge(ui, hud);
    // The two banners can show together: this one spans y 4.9 to 5.7, the larger day banner 1.5 to
    // 2.9.
    Banner(ui, hud, "时间", {-0.6f, 5.3f}, "banner.time", {2.4f, 0.8f}, 0.42f, 1.2f);
    Banner(ui, hud, "星期", {-0.6f, 2.2f}, "banner.day", {4.6f, 1.4f}, 0.62f, 1.4f);
}

}  // namespace build
