#include "脚本/HoverClick.h"

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "脚本/MouseCtrl.h"

namespace {
constexpr float kHoverSeconds = 0.2f;

bool Covered(const Entity& button) {
    return button.scene().ClickTargetOver(button, Input::worldPosition().xy()) != nullptr;
}

bool CarriesCard() {
    const MouseCtrl* mouse = MouseCtrl::Instance();
    return mouse && mouse->isCheck;
}
}  // namespace

bool HoverEnter(Entity& button, bool& isOn, bool accepted, float scale) {
    if (!accepted || isOn) return false;
    TweenScale(button, scale, kHoverSeconds);
    isOn = true;
    return true;
}

void HoverLeave(Entity& button, bool& isOn, bool accepted, float rest) {
    if (!accepted) return;
    TweenScale(button, rest, kHoverSeconds);
    isOn = false;
}

bool HeldByPause(const Entity& e) { return Time::paused() && !e.RunsInPause(); }

bool HoverClicked(Entity& button, bool isOn, bool isMobile) {
    if (!isOn || HeldByPause(button)) return false;
    // Claimed, so that a press some other reader also waits for (a typing text) does one thing.
    if (!isMobile) return Input::GetButtonDown() && !Covered(button) && Input::ClaimPress();
    return !CarriesCard() && !Covered(button) && Input::ClaimPress();
}
