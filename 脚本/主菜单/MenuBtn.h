// The main menu's start and quit buttons: they pop in after the menu opens, grow under the
// pointer and, once clicked, stop the whole menu from reacting; start fades out and loads the
// game scene, quit ends the application. Relies on MenuMouse and Music.
#pragma once
#include "platform/Behaviour.h"

class MenuBtn : public Behaviour {
    MW_BEHAVIOUR(MenuBtn)
public:
    bool isOn = false;
    bool isExit = false;
    bool isStart = false;

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

private:
    Sequence startBtn();
    Sequence Click();
};
