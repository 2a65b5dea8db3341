// Headless frames per second of a busy scene: 200 entities that wander with tweens driven by
// sequences, each with a trigger area, so every frame pays for behaviours, sequences, tweens,
// fixed steps with overlap tests, and the draw list.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"

namespace {

class Wanderer : public Behaviour {
    MW_BEHAVIOUR(Wanderer)
public:
    int overlaps = 0;
    void Start() override { StartSequence(Wander()); }
    void OnTriggerEnter(Entity&) override { ++overlaps; }
    void OnTriggerExit(Entity&) override { --overlaps; }

private:
    // Each round picks a new target, starts the tweens and waits them out; the loop has no end of
    // its own.
    Sequence Wander() {
        for (;;) {
            Vec3 to{Random::Range(-10.f, 10.f), Random::Range(-5.5f, 5.5f), 0};
            float seconds = Random::Range(0.3f, 1.2f);
            TweenPosition(entity(), to, seconds).SetEase(Ease::InOutQuad);
            TweenRotation(entity(), Random::Range(-180.f, 180.f), seconds);
            // Scaling takes half the leg: with seconds = 0.8 it is done at 0.4, and the size then
            // holds for the other 0.4.
            TweenScale(entity(), Random::Range(0.5f, 1.5f), seconds / 2);
            // As long as the move and the turn last, so the next leg follows on from this one. It
            // is also the loop's only suspension: without it the loop would never give the frame
            // back.
            co_await Wait(seconds);
        }
    }
};

void BuildBusyScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    Sprite dot = BenchPicture();
    for (int i = 0; i < 200; ++i) {
        Entity& e = scene.Create("Mover");
        e.localPosition = {Random::Range(-10.f, 10.f), Random::Range(-5.5f, 5.5f), 0};
        auto& sprite = e.Add<SpriteRenderer>();
        sprite.sprite = dot;
        sprite.sortingOrder = i % 7;
        auto& area = e.Add<TriggerArea>();
        // The shapes alternate, 100 of each, and are equally wide: the box is 0.6 across, the
        // circle 2 * 0.3.
        area.shape = i % 2 ? TriggerShape::Box : TriggerShape::Circle;
        area.size = {0.6f, 0.6f};
        area.radius = 0.3f;
        e.Add<Wanderer>();
    }
}

void BM_HeadlessFramesOf200AnimatedEntities(benchmark::State& state) {
    HeadlessEngine engine;
    SceneManager::LoadNow(BuildBusyScene);
    // Untimed frames, so that starting the 200 sequences stays out of the figure.
    for (int warm = 0; warm < 60; ++warm) engine->Frame();
    for (auto _ : state) engine->Frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    SceneManager::Unload();
}
BENCHMARK(BM_HeadlessFramesOf200AnimatedEntities)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
