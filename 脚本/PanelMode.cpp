#include "脚本/PanelMode.h"

#include "脚本/MouseCtrl.h"

void SetPanelMode(bool panel) {
    MouseCtrl* mouse = MouseCtrl::Instance();
    mouse->entity().tag = panel ? "mouse1" : "mouse";
    mouse->isOnUI = panel;
}
