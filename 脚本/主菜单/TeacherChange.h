// The main menu's tutorial box: every visit stores "IsTeach" 1 (show the tutorial); each click
// ticks or unticks it, storing 0 or 1. Relies on MenuMouse, Music and the settings store.
#pragma once
#include "platform/Behaviour.h"

class TeacherChange : public Behaviour {
    MW_BEHAVIOUR(TeacherChange)
public:
    bool isOn = false;
    bool isSkip = false;  ///< ticked: skip the tutorial

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;
};
