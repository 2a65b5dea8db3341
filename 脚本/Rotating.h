// A decoration that fades its sprite in over 3 s and turns 0.1° every frame, so its speed
// follows the frame rate on purpose.
#pragma once
#include "platform/Behaviour.h"

class Rotating : public Behaviour {
    MW_BEHAVIOUR(Rotating)
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
};
