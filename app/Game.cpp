// Headless runs have no user, so they end by themselves: when their script ends, at
// --max-seconds, or after one frame when they have neither. A window runs until it is closed,
// quit, or --max-seconds. Either ends as well on SIGTERM or SIGINT. A run is recorded with
// --record, and a window's run always.
#include "app/Game.h"

#include <iostream>
#include <optional>
#include <random>

#include "app/CrashReport.h"
#include "app/Dump.h"
#include "app/Gallery.h"
#include "app/MakeBackend.h"
#include "app/Recorder.h"
#include "app/RunFolder.h"
#include "app/ScriptPlayer.h"
#include "app/StopSignal.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"

namespace {
// Window runs whose recordings stay in the state folder, this one among them.
constexpr int keptRuns = 5;

void OpenSettings(const Options& o) {
    if (!o.storedSettings) return Settings::Open(o.settings.empty() ? Settings::DefaultPath() : o.settings);
    // A replay starts from the settings it was recorded with, and leaves the user's file alone.
    Settings::Open("");
    for (const auto& [key, value] : *o.storedSettings) Settings::SetInt(key, value);
}

// What this run starts from, for the head of its recording.
ScriptHeader HeaderOf(const Options& o, std::uint64_t seed, Vec2 screen) {
    ScriptHeader h;
    h.seed = seed;
    h.english = o.english;
    h.touch = o.touch;
    h.speed = o.speed;
    h.scene = o.scene;
    h.width = static_cast<int>(screen.x);
    h.height = static_cast<int>(screen.y);
    h.settings = Settings::values();
    return h;
}
}  // namespace

int Game::Run() {
    Options o = m_options;
    auto fail = [](const std::string& text, int code) {
        std::cerr << "moodweek: " << text << "\n";
        return code;
    };
    ParsedScript script;
    if (!o.script.empty()) {
        script = LoadScript(o.script);
        if (!script.error.empty()) return fail(script.error, 2);
        ApplyScriptHeader(script.header, o);
    }

    Log::SetEcho(true);
    StopSignal::Catch();
    OpenSettings(o);
    // The content, pictures and sounds come first, so that a window's opening music is made
    // while the window opens. Headless runs play nothing: they make it only if asked.
    if (!RegisterScenes(GameOptions{o.english, o.touch})) return fail("the game's content is damaged", 1);
    if (!o.headless) MakeOpeningMusicAhead();
    // However the run ends, even before its window opens.
    struct MusicMade {
        ~MusicMade() { Audio::FinishMakingAhead(); }
    } musicMade;
    std::string error;
    std::unique_ptr<Backend> backend = MakeBackend(o, error);
    if (!backend) return fail(error, 1);
    // A gallery draws the same pictures every time, so two of them can be compared.
    std::uint64_t seed = o.seed ? *o.seed : o.gallery.empty() ? std::random_device()() : 1;
    Engine engine(std::move(backend), seed);
    Log::Info("seed " + std::to_string(seed));
    Time::SetSpeed(static_cast<float>(o.speed));
    if (!o.gallery.empty()) return RunGallery(engine, o.gallery) ? 0 : 1;

    // Every window run keeps its recording, so that a fault seen once can be replayed.
    RunFiles files;
    if (!o.record.empty()) {
        files = {o.record, ReportBeside(o.record)};
    } else if (!o.headless) {
        std::string folder = StateFolder();
        if (std::optional<std::string> last = LastRunEndedUnexpectedly(folder)) Log::Warning(*last);
        if (std::optional<RunFiles> run = NewRun(folder, keptRuns, error))
            files = *run;
        else
            Log::Warning("this run is not recorded: " + error);
    }
    std::unique_ptr<Recorder> recorder;
    if (!files.recording.empty()) {
        recorder = Recorder::Start(files.recording, HeaderOf(o, seed, engine.backend().screenSize()), error);
        if (!recorder && !o.record.empty()) return fail(error, 1);
        if (!recorder) Log::Warning("this run is not recorded: " + error), files = {};
    }
    if (recorder) engine.SetFrameObserver([&recorder](const FrameInput& frame) { recorder->Observe(frame); });
    CrashReport::Install(files.report, files.recording, seed);
    SceneManager::LoadNow(o.scene);

    auto dump = [](const std::string& path) { return WriteDump(Scene::Current(), path); };
    auto screenshot = [&engine](const std::string& path) { return engine.Screenshot(path); };
    std::optional<ScriptPlayer> player;
    if (!o.script.empty()) {
        // A recording's resizes change the screen a headless run measures its pointer on.
        ScriptPlayer::Resizer resize;
        if (auto* headless = dynamic_cast<HeadlessBackend*>(&engine.backend()))
            resize = [headless](Vec2 pixels) { headless->SetScreenSize(pixels); };
        player.emplace(std::move(script.commands), dump, screenshot, resize);
        engine.SetInputSource([&player](InputState& input) { return player->Next(input); });
        engine.SetFrameSeconds([&player] { return player->frameSeconds(); });
    }

    double gameSeconds = 0;
    while (engine.Frame() && !StopSignal::Caught()) {
        gameSeconds += Time::deltaTime();
        if (player && !player->error().empty()) break;
        if (o.maxSeconds && gameSeconds + 1e-6 >= *o.maxSeconds) break;
        if (o.headless && (player ? player->finished() : !o.maxSeconds)) break;
    }
    if (recorder) recorder->Finish();

    bool shot = o.screenshot.empty() || screenshot(o.screenshot);
    bool dumped = o.dump.empty() || dump(o.dump);
    if (player && !player->error().empty()) return fail(o.script + ":" + player->error(), 2);
    return shot && dumped && !(player && player->outputFailed()) ? 0 : 1;
}
