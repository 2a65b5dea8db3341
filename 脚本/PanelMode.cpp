/*
 * Switches the pointer entity between its two tags. SetPanelMode records the wanted mode in
 * MouseCtrl, OpenOverlay and CloseOverlay edit its overlay list, and all three end in Apply, which
 * derives the actual mode from both. Without a MouseCtrl instance they do nothing, and a request
 * made then is not remembered.
 */
#include "脚本/PanelMode.h"

#include <algorithm>

#include "platform/Entity.h"
#include "脚本/MouseCtrl.h"

namespace {
void Apply(MouseCtrl& mouse) {
    // An overlay that died without CloseOverlay drops out here; its dead entry would otherwise
    // hold panel mode for good.
    std::erase_if(mouse.overlays, [](const Ref<Entity>& panel) { return !panel; });
    const bool panel = mouse.askedPanel || !mouse.overlays.empty();
    mouse.entity().tag = PointerTag(panel ? PointerMode::panel : PointerMode::play);
    mouse.isOnUI = panel;
}
}  // namespace

const std::string& PointerTag(PointerMode mode) {
    static const std::string play = "mouse", panel = "mouse1";
    return mode == PointerMode::panel ? panel : play;
}

bool IsPointerTag(const std::string& tag, PointerMode mode) { return tag == PointerTag(mode); }
bool IsAnyPointerTag(const std::string& tag) {
    return IsPointerTag(tag, PointerMode::play) || IsPointerTag(tag, PointerMode::panel);
}
bool IsPlayPointer(const Entity& other) { return IsPointerTag(other.tag, PointerMode::play); }
bool IsPanelPointer(const Entity& other) { return IsPointerTag(other.tag, PointerMode::panel); }

void SetPanelMode(bool panel) {
    MouseCtrl* mouse = MouseCtrl::Instance();
    if (!mouse) return;
    // Stored even while an overlay is open, so that Apply finds it once the list is empty.
    mouse->askedPanel = panel;
    Apply(*mouse);
}

void OpenOverlay(Entity& panel) {
    MouseCtrl* mouse = MouseCtrl::Instance();
    if (!mouse) return;
    if (std::find(mouse->overlays.begin(), mouse->overlays.end(), &panel) == mouse->overlays.end())
        mouse->overlays.push_back(panel.ref());
    Apply(*mouse);
}

void CloseOverlay(Entity& panel) {
    MouseCtrl* mouse = MouseCtrl::Instance();
    if (!mouse) return;
    std::erase(mouse->overlays, &panel);
    Apply(*mouse);
}
