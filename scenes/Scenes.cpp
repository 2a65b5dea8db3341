// Registers the pictures and sounds, then both scenes. A damaged content file is reported
// here, once, so the app can stop before any scene is built.
#include "scenes/Scenes.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "scenes/Content.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneNames.h"
#include "scenes/art/Art.h"

namespace {
GameOptions g_options;
}

void MakeOpeningMusicAhead() { Audio::MakeAhead(Audio::FindClip(names::openingMusic)); }

const GameOptions& CurrentOptions() { return g_options; }

bool RegisterScenes(const GameOptions& options) {
    g_options = options;
    RegisterArt();
    const Content* content = nullptr;
    try {
        content = &LoadContent();
    } catch (const ContentError& e) {
        Log::Warning(e.what());
        return false;
    }
    SceneManager::Register(0, [content](Scene& scene) { BuildMenuScene(scene, *content, g_options); });
    SceneManager::Register(1, [content](Scene& scene) { BuildGameScene(scene, *content, g_options); });
    return true;
}
