// The game's behaviours are attached to the scene's entities by these functions, one per
// area, called by the game scene's builder in this order once its tree stands; WireMenu is
// the main menu's.
#pragma once

class Scene;
struct Content;

void WireTurn(Scene& scene, const Content& content);
void WireCards(Scene& scene, const Content& content);
void WireEmotions(Scene& scene, const Content& content);
void WireEffects(Scene& scene, const Content& content);
void WireEvents(Scene& scene, const Content& content);
void WirePanels(Scene& scene, const Content& content);
void WireNight(Scene& scene, const Content& content);
void WireMenu(Scene& scene, const Content& content);
