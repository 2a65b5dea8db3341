#include "脚本/PanelMode.h"

#include "platform/Entity.h"
#include "脚本/MouseCtrl.h"

const std::string& PointerTag(PointerMode mode) {
    static const std::string play = "mouse", panel = "mouse1";
    return mode == PointerMode::panel ? panel : play;
}

bool IsPointerTag(const std::string& tag, PointerMode mode) { return tag == PointerTag(mode); }
bool IsPlayPointer(const Entity& other) { return IsPointerTag(other.tag, PointerMode::play); }
bool IsPanelPointer(const Entity& other) { return IsPointerTag(other.tag, PointerMode::panel); }

void SetPanelMode(bool panel) {
    MouseCtrl* mouse = MouseCtrl::Instance();
    mouse->entity().tag = PointerTag(panel ? PointerMode::panel : PointerMode::play);
    mouse->isOnUI = panel;
}
