/*
 * Turns the parent Slider's value into a local x centred on the track: halfway gives 0, full gives
 * half the width.
 */
#include "scenes/build/SliderKnob.h"

#include "platform/Components.h"

void SliderKnob::Update() {
    const Slider* slider = entity().parent() ? entity().parent()->Get<Slider>() : nullptr;
    // Equal bounds would divide by zero below; the knob then stays where it is.
    if (!slider || slider->maxValue == slider->minValue) return;
    float t = (slider->value - slider->minValue) / (slider->maxValue - slider->minValue);
    entity().localPosition.x = (t - 0.5f) * slider->size.x;
}
