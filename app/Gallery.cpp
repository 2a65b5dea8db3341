// Each shot gets a freshly built scene, so no shot's set-up can leak into the next; a short
// settle first lets the scene's own opening fade finish.
#include "app/Gallery.h"

#include <cmath>
#include <filesystem>

#include "app/GalleryShots.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"

namespace {

constexpr float kSettleSeconds = 1.6f;

void RunFor(Engine& engine, float seconds) {
    for (int frame = static_cast<int>(std::ceil(seconds * 60)); frame > 0; --frame) engine.Frame();
}

}  // namespace

bool RunGallery(Engine& engine, const std::string& dir) {
    const std::filesystem::path folder(dir);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Warning("gallery: cannot make " + dir + ": " + error.message());
        return false;
    }
    // The user's settings are neither read nor changed; every game shot opens on the tutorial.
    Settings::Open("");
    Settings::SetInt("IsTeach", 1);
    bool written = true;
    for (const GalleryShot& shot : GalleryShots()) {
        Scene& scene = SceneManager::LoadNow(shot.scene);
        RunFor(engine, kSettleSeconds);
        if (shot.setUp) shot.setUp(scene);
        RunFor(engine, shot.seconds);
        if (shot.then) {
            shot.then(scene);
            RunFor(engine, shot.thenSeconds);
        }
        if (!engine.Screenshot((folder / shot.file).string())) {
            Log::Warning("gallery: cannot write " + shot.file);
            written = false;
        }
    }
    return written;
}
