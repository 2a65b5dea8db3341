// "Canvas/黑白屏": the full-screen fade used by every transition, with the ending picture and
// the death picture, both hidden, wired into its SceneFade.
#include "scenes/SceneNames.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"
#include "脚本/SceneFade.h"

namespace build {
namespace {

Ref<Entity> Ending(Builder& b, Entity& fade, const char* name, const char* picture, const LocalText& text) {
    Entity& e = b.Node(name, &fade);
    b.AddGroup(e, 0, false);
    b.AddImage(e, picture, {12, 7}, layers::fadePicture).raycastTarget = false;
    b.Label("文字", &e, {0, -2.9f}, text, {.size = 0.6f, .colour = Colour::White(), .bold = true}, layers::fadeText);
    return e.ref();
}

}  // namespace

void FadeScreen(Builder& ui, Entity& canvas, const Content& content) {
    Entity& fade = ui.Node("黑白屏", &canvas);
    // Opaque at first, but only a fade that is closing blocks the pointer.
    ui.AddGroup(fade, 1, false);
    ui.AddImage(fade, "fade", {21.4f, 12}, layers::fade).colour = Colour::Black();
    auto& screen = fade.Add<SceneFade>();
    screen.ending = Ending(ui, fade, "结局", "panel.ending", content.Text("endingText"));
    screen.death = Ending(ui, fade, "死亡", "panel.death", content.Text("deathText"));
}

}  // namespace build
