// The game scene (scene 1): its entity tree and templates, then the behaviours wired on.
#pragma once
#include "scenes/Scenes.h"

class Scene;
struct Content;

void BuildGameScene(Scene& scene, const Content& content, const GameOptions& options);
