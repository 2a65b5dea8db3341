// "Canvas/睡眠面板": the full-screen night and morning panel, laid out as SleepPart says: the
// morning screen (its slots' holder, four levels down, holds the twelve offer slots), the
// composition area, the over-night and the start-day buttons.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

namespace build {
namespace {

constexpr Vec2 kScreen{21.4f, 12};
// Titles rest at this scale and pulse a little above it when they appear.
constexpr float kTitleScale = 22.5f;
constexpr Colour kTitleOutline = Colour::Hex(0x2b2f4a);

Entity& Faded(Builder& b, Entity& parent, const char* name, Vec2 at) {
    Entity& e = b.Node(name, &parent, at);
    b.AddGroup(e, 0, false);
    return e;
}

Entity& Title(Builder& b, Entity& parent, const char* name, Vec2 at, const LocalText& text) {
    Entity& e = Faded(b, parent, name, at);
    e.localScale = Vec3::One() * kTitleScale;
    Builder inside = b.Inside(kTitleScale);
    inside.AddLocal(e, text, {.size = 0.8f, .colour = Colour::White(), .bold = true, .outline = kTitleOutline},
                    layers::panelText);
    return e;
}

Entity& Label(Builder& b, Entity& parent, const char* name, Vec2 at, const LocalText& text) {
    Entity& e = Faded(b, parent, name, at);
    b.AddLocal(e, text, {.size = 0.4f, .colour = Colour::White(), .bold = true}, layers::panelText);
    return e;
}

Entity& Morning(Builder& b, Entity& panel, const Content& content) {
    Entity& morning = Faded(b, panel, "早晨", {});
    Entity& a = AsPart(MorningPart::slots, b.Node("卡牌区", &morning, {0, -0.2f}));
    Entity& c = b.Node("排", &b.Node("列", &a));
    Entity& slots = b.Node("卡槽", &c);
    // Twelve cards in two rows, smaller than a shown card elsewhere; a hovered one grows to
    // the reading size.
    // Both rows keep clear of the hint above and the start-day button below.
    constexpr float scale = 0.75f;
    slots.localScale = Vec3::One() * scale;
    Builder inSlots = b.Inside(scale);
    for (int i = 0; i < 12; ++i)
        inSlots.Node("槽" + std::to_string(i), &slots, {(i % 6 - 2.5f) * 2.75f, i < 6 ? 1.65f : -1.95f});
    AsPart(MorningPart::title, Title(b, morning, "标题", {0, 4.4f}, content.Text("morningTitle")));
    // Outlined like the titles: the morning sky has white clouds behind the corners.
    const Font corner{.size = 0.5f, .colour = Colour::White(), .bold = true, .outline = kTitleOutline};
    AsPart(MorningPart::dayCounter,
           b.Label("天数", &morning, {-7.8f, 4.4f}, content.Text("dayCounter"), corner, layers::panelText));
    AsPart(MorningPart::hint, b.Label("提示", &morning, {0, 3.45f}, content.Text("morningHint"),
                                      {.size = 0.3f, .colour = Colour::White()}, layers::panelText));
    b.AddText(AsPart(MorningPart::determination, b.Node("决心", &morning, {7.6f, 4.4f})), "", corner,
              layers::panelText);
    return morning;
}

Entity& Composition(Builder& b, Entity& panel, const Content& content) {
    Entity& area = b.Node("组合", &panel);
    Entity& offers = AsPart(CompositionPart::offers, b.Node("选项", &area, {0, 0.3f}));
    for (int i = 0; i < 3; ++i) b.Node("槽" + std::to_string(i), &offers, {(i - 1) * 4.2f, 0});
    AsPart(CompositionPart::nightTitle, Title(b, area, "夜晚", {0, 4.6f}, content.Text("nightTitle")));
    AsPart(CompositionPart::heading, Label(b, area, "标题", {0, 3.6f}, content.Text("composeHeading")));
    AsPart(CompositionPart::baseLabel, Label(b, area, "回忆", {0, -2.7f}, content.Text("composeBase")));
    AsPart(CompositionPart::effectsLabel, Label(b, area, "效果", {0, -2.7f}, content.Text("composeEffects")));
    AsPart(CompositionPart::enchantmentLabel, Label(b, area, "附魔", {0, -2.7f}, content.Text("composeEnchantment")));
    AsPart(CompositionPart::doneLabel, Label(b, area, "完成", {0, 2.6f}, content.Text("composeDone")));
    return area;
}

Entity& HiddenButton(Builder& b, Entity& panel, const char* name, const LocalText& label) {
    constexpr Vec2 size{2.8f, 0.9f};
    Entity& e = b.Picture(name, &panel, {7.9f, -4.7f}, "button", size, layers::panelButton);
    b.AddGroup(e, 0, false);
    b.AddArea(e, size).enabled = false;
    b.Label("文字", &e, {}, label, {.size = 0.34f, .bold = true}, layers::panelButtonText);
    return e;
}

}  // namespace

void SleepOverlays(Builder& ui, Entity& canvas, const Content& content) {
    // Waits above the top edge; sleep time lowers it by 1.5 into view.
    Entity& banner = ui.Picture("睡觉时间", &canvas, {0, 6.9f}, "banner.day", {5, 1.3f}, layers::sleepBanner);
    ui.AddGroup(banner, 0, false);
    ui.Label("文字", &banner, {}, content.Text("sleepTime"), {.size = 0.45f, .bold = true}, layers::sleepBannerText);
    Entity& hurt = ui.Node("受伤", &canvas);
    ui.AddGroup(hurt, 0, false);
    Image& red = ui.AddImage(hurt, "fade", kScreen, layers::hurt);
    red.colour = {0.85f, 0.1f, 0.15f, 0.35f};
    red.raycastTarget = false;
}

void SleepPanel(Builder& ui, Entity& canvas, const Content& content) {
    Entity& panel = ui.Node("睡眠面板", &canvas);
    ui.AddImage(panel, "panel.night", kScreen, layers::panel);
    ui.AddGroup(panel, 0, false);
    AsPart(SleepPart::morning, Morning(ui, panel, content));
    AsPart(SleepPart::composition, Composition(ui, panel, content));
    AsPart(SleepPart::overNightButton, HiddenButton(ui, panel, "入睡", content.Text("overNight")));
    AsPart(SleepPart::startDayButton, HiddenButton(ui, panel, "出发", content.Text("startDay")));
}

}  // namespace build
