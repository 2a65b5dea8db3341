// An entity that vanishes by itself: it is destroyed 2 s of game time after it starts.
#pragma once
#include "platform/Behaviour.h"

class DestroySelf : public Behaviour {
    MW_BEHAVIOUR(DestroySelf)
public:
    void Describe(Fields& f) override;
    void Start() override;
};
