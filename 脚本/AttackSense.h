// Makes hits felt: shakes the main camera and can freeze game time for a few frames.
#pragma once
#include "platform/Behaviour.h"

class AttackSense : public Behaviour {
    MW_BEHAVIOUR(AttackSense)
public:
    MW_INSTANCE(AttackSense)
    void Describe(Fields& f) override;

    /// Freezes game time for `duration` frames at 60 per second, measured in real time.
    void HitPause(int duration);
    /// Shakes the camera for `duration` seconds of game time; dropped while a shake runs.
    void CameraShake(float duration, float strength);

    /// The sequences behind HitPause and CameraShake.
    Sequence Pause(int duration);
    Sequence Shake(float duration, float strength);

private:
    bool isShake = false;
};
