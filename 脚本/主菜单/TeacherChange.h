// The main menu's tutorial box: every visit stores "IsTeach" 1 (show the tutorial); each click
// ticks or unticks it, storing 0 or 1. Relies on MenuMouse, Music and the settings store.
#pragma once
#include "脚本/主菜单/MenuHover.h"

class TeacherChange : public MenuHover {
    MW_BEHAVIOUR(TeacherChange)
public:
    bool isSkip = false;  ///< ticked: skip the tutorial

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

protected:
    /// A tick, without a press-in; the box stays on for the next click of a mouse.
    void Clicked() override;
};
