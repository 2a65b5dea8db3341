/*
 * Fades the button and its parent, then starts the first day before leaving panel mode and
 * switching `teacher` off.
 */
#include "脚本/PanelMode.h"
#include "脚本/UI/StartGame.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/RoundCtrl.h"

bool StartGame::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::panel); }

Sequence StartGame::Steps() {
    co_await Wait{0.2};
    TweenAlpha(*entity().parent(), 0, 0.5f);
    TweenAlpha(entity(), 0, 0.5f);
    // Off during the fade, so the pointer cannot hit the vanishing button.
    entity().Get<TriggerArea>()->enabled = false;
    // As long as both fades.
    co_await Wait{0.5};
    RoundCtrl::Instance()->StartFirstDay();
    SetPanelMode(false);
    co_await NextFrame{};
    RoundCtrl::Instance()->teacher->SetActive(false);
}
