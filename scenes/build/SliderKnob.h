// The knob of a slider: follows its parent's Slider value along the slider's width.
#pragma once
#include "platform/Behaviour.h"

class SliderKnob : public Behaviour {
    MW_BEHAVIOUR(SliderKnob)
public:
    void Update() override;
};
