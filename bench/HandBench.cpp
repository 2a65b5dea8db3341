// CPU per frame of the cards' work: a full hand of ten cards laid out along the curve and
// easing with their restarted tweens, the pointer resting on the hand (overlap tests with every
// card at each fixed step) and a 33-node targeting arrow, on the headless back end. The first
// figure is the scene's frame alone (behaviours, fixed steps, sequences, tweens); the second
// adds the engine's input and draw list around it.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "tests/cards/CardTableScene.h"

namespace {

// The pointer rests on the middle of the hand, so it overlaps cards and lays the arrow out.
InputState PointerOnTheHand() {
    InputState input;
    input.screen = Vec2{640, 360} + Vec2{20, 290};
    return input;
}

Scene& LoadFullHand(HeadlessEngine& engine) {
    engine->SetInputSource([](InputState& input) {
        input = PointerOnTheHand();
        return true;
    });
    Scene& scene = SceneManager::LoadNow([](Scene& s) { BuildCardTable(s, false, 33); });
    for (int i = 0; i < 10; ++i) DealCard();
    for (int i = 0; i < 60; ++i) engine->Frame();
    return scene;
}

void BM_CardsSceneFrame(benchmark::State& state) {
    HeadlessEngine engine;
    Scene& scene = LoadFullHand(engine);
    for (auto _ : state) {
        Time::BeginFrame(1.f / 60);
        Input::BeginFrame(PointerOnTheHand(), {1280, 720});
        scene.RunFrame();
    }
    SceneManager::Unload();
}
BENCHMARK(BM_CardsSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CardsEngineFrame(benchmark::State& state) {
    HeadlessEngine engine;
    LoadFullHand(engine);
    for (auto _ : state) engine->Frame();
    SceneManager::Unload();
}
BENCHMARK(BM_CardsEngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
