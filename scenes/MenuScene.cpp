/*
 * Builds the menu's entity tree, then passes the scene to WireMenu for the behaviours. The helpers
 * add sound, backdrop, buttons and tick box through two builders: `world` for roots in world
 * units, `ui` for what hangs under the canvas, which is scaled to 1/100. Names and child order
 * matter throughout, because the wiring reaches entities by path and position.
 */
#include "scenes/MenuScene.h"

#include "platform/Audio.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"
#include "脚本/PanelMode.h"
#include "脚本/SceneFade.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {

using build::Builder;
namespace layers = build::layers;

// Sound 0 is the menu's music; 1 clicks, 2 hovers and appearances.
void MenuAudio(Builder& world) {
    Entity& music = world.Node(names::music, nullptr);
    struct Sound {
        const char* clip;
        float volume;
        bool loop;
    };
    // A sound's number is its place among the children of the music node, so inserting a clip
    // before another renumbers the later ones.
    for (const Sound& s :
         {Sound{names::openingMusic, 0.4f, true}, Sound{"menu.1", 0.8f, false}, Sound{"menu.2", 0.6f, false}}) {
        auto& source = world.Node(s.clip, &music).Add<AudioSource>();
        source.clip = Audio::FindClip(s.clip);
        source.volume = s.volume;
        source.loop = s.loop;
        // Only the looping music starts by itself; the two effects wait until they are played.
        source.playOnAwake = s.loop;
    }
}

// The pieces pop in to scale 1 one after another, so they wait at scale 0.
void Background(Builder& ui, Entity& canvas, const Content& content) {
    Entity& background = ui.Node("背景", &canvas);
    // Kept out of raycasts, so that the full-screen picture does not take the pointer from the
    // buttons.
    ui.AddImage(background, "menu.bg", {21.4f, 12}, layers::backdrop).raycastTarget = false;
    struct Piece {
        Vec2 at;
        float size;
    };
    // The plane flies in open sky, clear of the school and the path drawn on the backdrop.
    const Piece pieces[] = {{{-6.6f, 2.6f}, 3.2f}, {{6.8f, 2.9f}, 3}, {{-7.2f, -3.1f}, 2.8f}, {{-3.9f, -2.9f}, 2.6f}};
    // The bound must match the length of `pieces` and the registered pictures, which count from 1:
    // i = 0 gives "menu.piece.1", used both as node name and as picture name.
    for (int i = 0; i < 4; ++i) {
        std::string name = "menu.piece." + std::to_string(i + 1);
        ui.Picture(name, &background, pieces[i].at, name, {pieces[i].size, pieces[i].size}, {SortLayer::Background, 1})
            .localScale = {0, 0, 0};
    }
    ui.Label("标题", &background, {0, 3.1f}, content.Text("menuTitle"),
             {.size = 1.4f, .colour = Colour::Hex(0x4a3b6b), .bold = true, .outline = Colour::White()}, layers::hudText)
        .localScale = {0, 0, 0};
}

// One `size` serves the picture and the trigger area, so the part that reacts stays the part that
// is drawn.
void MenuButton(Builder& ui, Entity& canvas, const char* name, Vec2 at, const LocalText& label) {
    constexpr Vec2 size{3.4f, 1.0f};
    Entity& e = ui.Picture(name, &canvas, at, "button", size, layers::hud);
    ui.AddGroup(e, 1, true);
    ui.AddArea(e, size);
    ui.Label("文字", &e, {}, label, {.size = 0.46f, .bold = true}, layers::hudText);
}

void TickBox(Builder& ui, Entity& canvas, const Content& content) {
    Entity& e = ui.Node("跳过教程", &canvas, {0, -3.5f});
    // The area sits on the parent, so a click need not hit the small box: it reaches from -1.6 to
    // 1.6, and the box begins at -1.2 - 0.275 = -1.475.
    ui.AddArea(e, {3.2f, 0.7f});
    Entity& box = ui.Picture("框", &e, {-1.2f, 0}, "tick.box", {0.55f, 0.55f}, layers::hud);
    // Reached as child 0/0 of the tick box node, so the box must stay the first child. The empty
    // text means not ticked.
    ui.AddText(ui.Node("勾", &box), "", {.size = 0.5f, .colour = Colour::Hex(0x2e9e4f), .bold = true}, layers::hudText);
    ui.Label("文字", &e, {0.45f, 0}, content.Text("menuSkipTutorial"),
             {.size = 0.34f, .box = {2.4f, 0.6f}, .align = TextAlign::Left}, layers::hudText);
}

}  // namespace

void BuildMenuScene(Scene& scene, const Content& content, const GameOptions& options) {
    Builder world(scene, 1);
    world.Node(names::camera, nullptr).Add<Camera>();
    world.Node(names::languageCtrl, nullptr).Add<LanguageCtrl>().isEnglish = options.english;
    MenuAudio(world);
    Builder ui(scene, 100);
    Entity& canvas = world.Node("Canvas", nullptr);
    // Brings the lengths of `ui` back to world size: a button at y -0.7 lies at -70 inside the
    // canvas.
    canvas.localScale = Vec3::One() * 0.01f;
    Background(ui, canvas, content);
    // The node names here are the ends of the paths names::menuStart and names::menuQuit; change
    // them together.
    MenuButton(ui, canvas, "开始", {0, -0.7f}, content.Text("menuStart"));
    MenuButton(ui, canvas, "退出", {0, -2.1f}, content.Text("menuQuit"));
    TickBox(ui, canvas, content);
    Entity& fade = ui.Node("黑白屏", &canvas);
    ui.AddGroup(fade, 1, false);
    ui.AddImage(fade, "fade", {21.4f, 12}, layers::fade).colour = Colour::Black();
    fade.Add<SceneFade>();
    Entity& pointer = world.Picture(names::pointer, nullptr, {}, "pointer", {0.5f, 0.5f}, layers::pointer);
    pointer.tag = PointerTag(PointerMode::play);
    // The size is left empty because a circle takes its extent from `radius`. At 0.08 against a
    // picture 0.5 wide, only the tip in the picture's centre touches things.
    auto& area = world.AddArea(pointer, {});
    area.shape = TriggerShape::Circle;
    area.radius = 0.08f;
    build::Bursts(world);
    // Comes last, since the nodes must exist before they can be looked up.
    WireMenu(scene, content);
}
