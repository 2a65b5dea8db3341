// The pieces the game scene is built from, one file each: the templates, the field outside
// the canvas, the HUD and the panels.
#pragma once
#include "脚本/CardLayout.h"
#include "脚本/ChildParts.h"
#include "scenes/Scenes.h"
#include "scenes/build/Builder.h"

namespace build {

/// A card's face on `root`: its sprite and the CardPart children (the badge with the cost text).
/// A missing text is left empty for the code to fill.
struct Face {
    const LocalText* title = nullptr;
    const LocalText* description = nullptr;
    std::string cost{};
    std::string frame = "card.frame";
    std::string picture{};
    Layer layer{};
    float descriptionFloor = cardlayout::descriptionFloor;  ///< the description's smallest line height
    Vec2 pictureSize = cardlayout::pictureSize;
};
void CardFace(Builder& b, Entity& root, const Face& face);

void CardTemplates(Builder& world, const Content& content);
void EmotionTemplates(Builder& world, const Content& content);
void EffectTemplates(Builder& world);  // markers, bullets, numbers, particles, frames
void Bursts(Builder& world);           // the particle bursts alone
void EventTemplates(Builder& world, const Content& content);
void CharacterTemplates(Builder& world, const Content& content);

void Controllers(Builder& world, const GameOptions& options);  // camera, language, controllers
void GameAudio(Builder& world);
void Field(Builder& world, const Content& content);
void Hud(Builder& ui, Entity& canvas, const Content& content);
void SleepOverlays(Builder& ui, Entity& canvas, const Content& content);  // sleep banner, hurt overlay
void SleepPanel(Builder& ui, Entity& canvas, const Content& content);
void Panels(Builder& ui, Entity& canvas, const Content& content);  // character, deck, settings
void Tutorial(Builder& ui, Entity& canvas, const Content& content);
void FadeScreen(Builder& ui, Entity& canvas, const Content& content);
void GlossaryBoxes(Builder& world);  // the rule words' boxes, hidden until something is hovered

}  // namespace build
