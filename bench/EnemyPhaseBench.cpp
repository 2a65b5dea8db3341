// CPU time per frame of an enemy phase over a full grid of 24 emotions, with every bullet,
// floating number, particle and death it sets off, until the last of them is gone: the
// whole headless frame (logic, tweens, destruction, draw list). Once on the emotion tests'
// small board, once on the real game scene (its HUD and panels included, the tutorial open so
// that only the phase runs). Reports the mean and the worst frame; the aims are 0.2 ms and 1 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <functional>

#include "BenchSupport.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/emotions/BoardScene.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Half positive, half negative, with every acting kind: a busy phase of shots and deaths.
constexpr emotionType kField[] = {
    emotionType::happy,   emotionType::sad,        emotionType::brave,   emotionType::awkward,
    emotionType::proud,   emotionType::loneliness, emotionType::excited, emotionType::exhaustion,
    emotionType::happy,   emotionType::bored,      emotionType::brave,   emotionType::angry,
    emotionType::proud,   emotionType::fear,       emotionType::happy,   emotionType::guilty,
    emotionType::excited, emotionType::sad,        emotionType::proud,   emotionType::confused,
    emotionType::brave,   emotionType::awkward,    emotionType::happy,   emotionType::exhaustion,
};

using TemplateName = std::function<std::string(emotionType)>;

void FillGrid(Scene& scene, const TemplateName& name) {
    auto& tiles = GroundCtrl::Instance()->groundList;
    for (std::size_t i = 0; i < tiles.size() && i < std::size(kField); ++i) {
        const emotionType kind = kField[i];
        Emotion& emotion = *GroundCtrl::Place(*scene.FindTemplate(name(kind)), *tiles[i]->Get<Ground>(), false);
        emotion.health = IsPositive(kind) ? 4 + static_cast<int>(i % 3) : 5 + static_cast<int>(i % 4);
        if (kind == emotionType::proud) emotion.GetDeathDamage(2);
    }
    PlayerCtrl::Instance()->haveSuperHappy = true;
    PlayerCtrl::Instance()->isOver = true;  // the phase ends in a sleep time that does nothing
    RoundCtrl::Instance()->turnNum = 10;
}

/// `withPhase` false runs the same frames on the empty scene: what the phase adds is the difference.
void RunPhases(benchmark::State& state, int sceneIndex, const TemplateName& name, bool withPhase = true) {
    HeadlessEngine engine;
    double totalMs = 0, worstMs = 0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scene& scene = sceneIndex < 0 ? SceneManager::LoadNow(BuildBoardScene) : SceneManager::LoadNow(sceneIndex);
        engine->Frame();
        if (withPhase) FillGrid(scene, name);
        engine->Frame();
        RoundCtrl& round = *RoundCtrl::Instance();
        if (withPhase) round.StartSequence(round.EnemyTurn());
        state.ResumeTiming();
        // Until the decision, then 2 s for the last bullets, numbers and deaths to clear
        // (with a cap, should the phase never decide).
        int tail = 120;
        for (int frame = 0; tail > 0 && frame < 60 * 60; ++frame) {
            const double start = ThreadCpuMs();
            engine->Frame();
            const double spent = ThreadCpuMs() - start;
            totalMs += spent;
            worstMs = std::max(worstMs, spent);
            ++frames;
            // At rest, about as many frames as a phase lasts.
            if (withPhase ? round.isNight : frame >= 430) --tail;
        }
        state.PauseTiming();
        SceneManager::Unload();
        state.ResumeTiming();
    }
    state.counters["frames_per_phase"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["mean_cpu_ms_per_frame"] = totalMs / static_cast<double>(frames);
    state.counters["worst_cpu_ms_in_a_frame"] = worstMs;
}

void BM_EnemyPhaseOnTheSmallBoard(benchmark::State& state) {
    RunPhases(state, -1, [](emotionType kind) { return EnumNames(kind)[static_cast<int>(kind)]; });
}
BENCHMARK(BM_EnemyPhaseOnTheSmallBoard)->Unit(benchmark::kMillisecond)->Iterations(20);

void GameScene(benchmark::State& state, bool withPhase) {
    Settings::SetInt("IsTeach", 1);
    if (!RegisterScenes({})) {
        state.SkipWithError("the content does not load");
        return;
    }
    RunPhases(
        state, 1, [](emotionType kind) { return names::Emotion(kind); }, withPhase);
}

void BM_EnemyPhaseOnTheGameScene(benchmark::State& state) { GameScene(state, true); }
BENCHMARK(BM_EnemyPhaseOnTheGameScene)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TheGameSceneAtRestForAsLong(benchmark::State& state) { GameScene(state, false); }
BENCHMARK(BM_TheGameSceneAtRestForAsLong)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
