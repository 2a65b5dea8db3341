/*
 * Puts up the entity tree and the templates first and attaches the behaviours last, because the
 * wire functions find entities by name. Two builders share the scene: `world` measures in world
 * units, `ui` in hundredths of them for what hangs under the canvas.
 */
#include "scenes/GameScene.h"

#include "scenes/Content.h"
#include "scenes/Wiring.h"
#include "scenes/build/Layers.h"
#include "scenes/build/Parts.h"

void BuildGameScene(Scene& scene, const Content& content, const GameOptions& options) {
    build::Builder world(scene, 1);
    build::Controllers(world, options);
    build::GameAudio(world);
    build::Field(world, content);

    // The canvas shows its children's scale 150 as a card at one and a half times its hand size.
    build::Builder ui(scene, 100);
    Entity& canvas = world.Node("Canvas", nullptr);
    // Cancels the factor 100 of `ui`: the backdrop's width of 21.4 becomes 2140 inside the canvas
    // and 21.4 again in the world.
    canvas.localScale = Vec3::One() * 0.01f;
    ui.AddImage(ui.Node("背景", &canvas), "background", {21.4f, 12}, build::layers::backdrop);
    build::Hud(ui, canvas, content);
    build::SleepOverlays(ui, canvas, content);
    build::Panels(ui, canvas, content);
    build::SleepPanel(ui, canvas, content);
    build::Tutorial(ui, canvas, content);
    build::FadeScreen(ui, canvas, content);
    // Made with `world`, since the boxes hang under a root of their own and not under the scaled
    // canvas.
    build::GlossaryBoxes(world);

    build::CardTemplates(world, content);
    build::EmotionTemplates(world, content);
    build::EffectTemplates(world);
    build::EventTemplates(world, content);
    build::CharacterTemplates(world, content);

    // Lookups by name start here, so whatever a behaviour needs must be built above.
    WireTurn(scene, content);
    WireCards(scene, content);
    WireEmotions(scene, content);
    WireEffects(scene, content);
    WireEvents(scene, content);
    WirePanels(scene, content);
    WireNight(scene, content);
}
