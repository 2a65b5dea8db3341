// Headless runs have no user, so they end by themselves: when their script ends, at
// --max-seconds, or after one frame when they have neither. A window runs until it is closed,
// quit, or --max-seconds.
#include "app/Game.h"

#include <iostream>
#include <optional>
#include <random>

#include "app/Dump.h"
#include "app/Gallery.h"
#include "app/MakeBackend.h"
#include "app/ScriptPlayer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "scenes/Scenes.h"

int Game::Run() {
    const Options& o = m_options;
    auto fail = [](const std::string& text, int code) {
        std::cerr << "moodweek: " << text << "\n";
        return code;
    };
    ParsedScript script;
    if (!o.script.empty()) {
        script = LoadScript(o.script);
        if (!script.error.empty()) return fail(script.error, 2);
    }

    Log::SetEcho(true);
    Settings::Open(o.settings.empty() ? Settings::DefaultPath() : o.settings);
    std::string error;
    std::unique_ptr<Backend> backend = MakeBackend(o, error);
    if (!backend) return fail(error, 1);
    // A gallery draws the same pictures every time, so two of them can be compared.
    std::uint64_t seed = o.seed ? *o.seed : o.gallery.empty() ? std::random_device()() : 1;
    Engine engine(std::move(backend), seed);
    Log::Info("seed " + std::to_string(seed));
    Time::SetSpeed(static_cast<float>(o.speed));
    if (!RegisterScenes(GameOptions{o.english, o.touch})) return fail("the game's content is damaged", 1);
    if (!o.gallery.empty()) return RunGallery(engine, o.gallery) ? 0 : 1;
    SceneManager::LoadNow(o.scene);

    auto dump = [](const std::string& path) { return WriteDump(Scene::Current(), path); };
    auto screenshot = [&engine](const std::string& path) { return engine.Screenshot(path); };
    std::optional<ScriptPlayer> player;
    if (!o.script.empty()) {
        player.emplace(std::move(script.commands), dump, screenshot);
        engine.SetInputSource([&player](InputState& input) { return player->Next(input); });
    }

    double gameSeconds = 0;
    while (engine.Frame()) {
        gameSeconds += Time::deltaTime();
        if (player && !player->error().empty()) break;
        if (o.maxSeconds && gameSeconds + 1e-6 >= *o.maxSeconds) break;
        if (o.headless && (player ? player->finished() : !o.maxSeconds)) break;
    }

    bool shot = o.screenshot.empty() || screenshot(o.screenshot);
    bool dumped = o.dump.empty() || dump(o.dump);
    if (player && !player->error().empty()) return fail(o.script + ":" + player->error(), 2);
    return shot && dumped && !(player && player->outputFailed()) ? 0 : 1;
}
