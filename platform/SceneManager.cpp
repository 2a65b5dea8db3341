// Scene builders by index and the one current scene. Loads wait for the end of the frame so
// the frame that asked for one finishes in the scene it started in.
#include "platform/SceneManager.h"

#include <map>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
std::map<int, SceneManager::Builder> g_builders;
std::unique_ptr<Scene> g_scene;
std::optional<int> g_pending;
bool g_quit = false;
}  // namespace

void SceneManager::Register(int index, Builder builder) { g_builders[index] = std::move(builder); }
void SceneManager::LoadScene(int index) { g_pending = index; }
void SceneManager::Quit() { g_quit = true; }
bool SceneManager::quitRequested() { return g_quit; }

bool SceneManager::ApplyPendingLoad() {
    if (!g_pending) return false;
    const int index = *g_pending;
    g_pending.reset();
    LoadNow(index);
    return true;
}

Scene& SceneManager::LoadNow(int index) {
    auto it = g_builders.find(index);
    if (it == g_builders.end()) {
        Log::Warning("no scene is registered as " + std::to_string(index));
        return LoadNow(Builder([](Scene&) {}), index);
    }
    const Builder builder = it->second;  // a builder may register scenes itself
    return LoadNow(builder, index);
}

Scene& SceneManager::LoadNow(const Builder& builder, int index) {
    Unload();
    Time::ResetSceneClock();
    g_scene = std::make_unique<Scene>(index);
    g_scene->Build(builder);
    return *g_scene;
}

void SceneManager::Unload() { g_scene.reset(); }

void SceneManager::Reset() {
    Unload();
    g_pending.reset();
    g_quit = false;
}
