/*
 * Runs two timed effects as sequences: one holds the time scale at 0 for a span of real time, the
 * other jitters the main camera and then puts it back.
 */
#include "脚本/AttackSense.h"

#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

void AttackSense::Describe(Fields& f) { f("isShake", isShake); }

void AttackSense::HitPause(int duration) { StartSequence(Pause(duration)); }

void AttackSense::CameraShake(float duration, float strength) {
    if (isShake) return;
    StartSequence(Shake(duration, strength));
}

Sequence AttackSense::Pause(int duration) {
    Time::SetTimeScale(0);
    // Game time stands still here, so the wait counts real time: a duration of 6 gives 0.1 s.
    co_await WaitRealtime(duration / 60.0);
    Time::SetTimeScale(1);
}

Sequence AttackSense::Shake(float duration, float strength) {
    isShake = true;
    Ref<Entity> camera(Scene::Current().mainCamera());
    // Every offset starts from this saved point, so the jitter never adds up to a drift.
    Vec3 origin = camera ? camera->position() : Vec3{};
    while (duration > 0) {
        // Looks only: the shake draws from the look stream so it never changes a seed's game.
        if (camera) camera->SetPosition(origin + Random::Look().InsideUnitSphere() * strength);
        duration -= Time::deltaTime();
        co_await NextFrame();
    }
    if (camera) camera->SetPosition(origin);
    isShake = false;
}
