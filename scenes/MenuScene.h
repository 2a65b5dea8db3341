// The main menu (scene 0): background pieces, the start and quit buttons, the tutorial box,
// the fade screen, the pointer and the two menu sounds.
#pragma once
#include "scenes/Scenes.h"

class Scene;
struct Content;

void BuildMenuScene(Scene& scene, const Content& content, const GameOptions& options);
