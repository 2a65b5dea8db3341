// The main menu's start and quit buttons: they pop in after the menu opens, grow under the
// pointer and, once clicked, stop the whole menu from reacting; start fades out and loads the
// game scene, quit ends the application. Relies on MenuMouse, SceneFade and Music.
#pragma once
#include "脚本/主菜单/MenuHover.h"

class MenuBtn : public MenuHover {
    MW_BEHAVIOUR(MenuBtn)
public:
    bool isExit = false;
    bool isStart = false;

    void Describe(Fields& f) override;
    void Start() override;

protected:
    /// The click stops the whole menu from reacting.
    void BeginClick() override;
    Sequence Steps() override;

private:
    Sequence startBtn();
};
