// Placeholder scenes until the content and the scene trees land: a camera only.
#include "scenes/Scenes.h"

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

bool RegisterScenes(const GameOptions&) {
    for (int index : {0, 1})
        SceneManager::Register(index, [](Scene& scene) { scene.Create("Main Camera").Add<Camera>(); });
    return true;
}
