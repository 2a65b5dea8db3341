// The character choice panel, the deck view and the settings panel with its volume slider.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"
#include "scenes/build/SliderKnob.h"

namespace build {
namespace {

// The label goes one order above the layer given, so that next order must suit it too: panelButton
// at 93 puts the label at 94.
Entity& Button(Builder& b, Entity& parent, const char* name, Vec2 at, Vec2 size, const LocalText& label, Layer layer) {
    Entity& e = b.Picture(name, &parent, at, "button.small", size, layer);
    b.AddArea(e, size);
    b.Label("文字", &e, {}, label, {.size = 0.28f, .bold = true}, {layer.layer, layer.order + 1});
    return e;
}

// Built active but with alpha 0, so opening it is a matter of its group. The three slots stay
// empty here and stand at x -5.3, 0 and 5.3.
void CharacterPanel(Builder& b, Entity& canvas, const Content& content) {
    Entity& panel = b.Node("角色面板", &canvas);
    b.AddImage(panel, "panel.character", {17, 8.4f}, layers::panel);
    b.AddGroup(panel, 0, false);
    Entity& slots = b.Node("卡槽", &b.Node("选择", &panel, {0, -0.3f}));
    for (int i = 0; i < 3; ++i) b.Node("槽" + std::to_string(i), &slots, {(i - 1) * 5.3f, 0});
    b.Label("标题", &panel, {0, 3.5f}, content.Text("choosePartner"), {.size = 0.55f, .bold = true}, layers::panelText);
}

void DeckPanel(Builder& b, Entity& canvas, const Content& content) {
    Entity& panel = b.Node("牌组面板", &canvas);
    b.AddImage(panel, "panel.deck", {19.5f, 11}, layers::panel);
    b.AddGroup(panel, 0, false);
    // The view makes and lays out its card slots when it opens, as many as the deck holds.
    b.Node("卡槽", &b.Node("列表", &AsPart(DeckPanelPart::slots, b.Node("内容", &panel, {0, 0.2f}))));
    Entity& close = AsPart(DeckPanelPart::close, Button(b, panel, "关闭", {8, -4.75f}, {1.8f, 0.6f},
                                                        content.Text("close"), layers::panelButton));
    // The panel is hidden by alpha alone, which leaves the button's area in place, so the area
    // starts disabled and has to be enabled when the panel opens.
    close.Get<TriggerArea>()->enabled = false;
    AsPart(DeckPanelPart::title, b.Label("标题", &panel, {0, 4.8f}, content.Text("deckTitle"),
                                         {.size = 0.5f, .bold = true}, layers::panelText));
}

// "速度": the label and the 1×, 2×, 3× buttons, each with a group to show which is in force.
Entity& SpeedRow(Builder& b, Entity& panel, const Content& content, Layer text) {
    Entity& row = b.Node("速度", &panel, {0, -0.5f});
    AsPart(SpeedRowPart::label, b.Label("文字", &row, {-2.4f, 0}, content.Text("speed"), {.size = 0.34f}, text));
    for (int speed = 1; speed <= 3; ++speed) {
        // Both texts are the same, since "2×" needs no translation.
        const LocalText label{std::to_string(speed) + "×", std::to_string(speed) + "×"};
        // The part index is first plus speed - 1, so the three buttons must stay consecutive and
        // in speed order. Their centres fall at x -0.6, 0.7 and 2.0, which leaves gaps of 0.2
        // between buttons 1.1 wide.
        Entity& button = AsPart(
            SpeedRowPart::first,
            Button(b, row, std::to_string(speed).c_str(), {-0.6f + 1.3f * (speed - 1), 0}, {1.1f, 0.55f}, label, text),
            speed - 1);
        // Speed 1 starts bright and the others dimmed, matching a game that begins at normal
        // speed.
        b.AddGroup(button, speed == 1 ? 1 : 0.45f, false);
    }
    return row;
}

// "确认": asked before the week is left, closed (scale 0) until then.
Entity& LeaveQuestion(Builder& b, Entity& panel, const Content& content) {
    // A child of the settings panel, so it also vanishes while that panel is at scale 0; both
    // scales must be raised for it to be seen.
    Entity& box = b.Picture("确认", &panel, {}, "panel.settings", {7, 3.4f}, layers::question);
    box.localScale = {0, 0, 0};
    box.Get<SpriteRenderer>()->raycastTarget = true;
    const Layer over{layers::question.layer, layers::question.order + 1};
    AsPart(QuestionPart::text,
           b.Label("问题", &box, {0, 0.6f}, content.Text("leaveQuestion"), {.size = 0.3f, .bold = true}, over));
    AsPart(QuestionPart::leave, Button(b, box, "离开", {-1.5f, -0.8f}, {2.2f, 0.7f}, content.Text("leave"), over));
    AsPart(QuestionPart::stay, Button(b, box, "留下", {1.5f, -0.8f}, {2.2f, 0.7f}, content.Text("stay"), over));
    return box;
}

void SettingsPanel(Builder& b, Entity& canvas, const Content& content) {
    Entity& panel = b.Picture("设置面板", &canvas, {}, "panel.settings", {8, 5.4f}, layers::settings);
    // Scale 0 closes the panel with everything in it, so its buttons need no groups or disabled
    // areas of their own.
    panel.localScale = {0, 0, 0};
    panel.Get<SpriteRenderer>()->raycastTarget = true;  // open, it takes every click on its area
    // With the panel at 4, the slider track takes 5, the texts, knob and buttons 6, and the button
    // labels 7. All stay under the question at 8.
    const Layer text{layers::settings.layer, layers::settings.order + 2};
    Entity& volume = AsPart(SettingsPart::slider, b.Picture("音量", &panel, {0.7f, 0.5f}, "slider.track", {4, 0.35f},
                                                            {text.layer, text.order - 1}));
    auto& slider = volume.Add<Slider>();
    // Slightly taller than the drawn track, 0.5 against 0.35, so the slider is easier to grab.
    // SliderKnob reads this width too, so it must match the track's.
    slider.size = b.Local({4, 0.5f});
    // x 2 is the right end of a track 4 wide, where a full value puts the knob; SliderKnob then
    // moves it on its updates.
    b.Picture("把手", &volume, {2, 0}, "slider.knob", {0.5f, 0.5f}, text).Add<SliderKnob>();
    AsPart(SettingsPart::close, Button(b, panel, "关闭", {-1.7f, -1.6f}, {2.4f, 0.7f}, content.Text("close"), text));
    AsPart(SettingsPart::mainMenu,
           Button(b, panel, "主菜单", {1.7f, -1.6f}, {2.4f, 0.7f}, content.Text("mainMenu"), text));
    AsPart(SettingsPart::title,
           b.Label("标题", &panel, {0, 2.3f}, content.Text("settings"), {.size = 0.5f, .bold = true}, text));
    AsPart(SettingsPart::volumeLabel,
           b.Label("文字", &panel, {-2.4f, 0.5f}, content.Text("volume"), {.size = 0.34f}, text));
    AsPart(SettingsPart::speed, SpeedRow(b, panel, content, text));
    AsPart(SettingsPart::question, LeaveQuestion(b, panel, content));
}

}  // namespace

void Panels(Builder& ui, Entity& canvas, const Content& content) {
    CharacterPanel(ui, canvas, content);
    DeckPanel(ui, canvas, content);
    SettingsPanel(ui, canvas, content);
}

}  // namespace build
