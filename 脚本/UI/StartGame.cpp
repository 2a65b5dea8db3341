#include "脚本/UI/StartGame.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/MouseCtrl.h"
#include "脚本/RoundCtrl.h"

bool StartGame::Accepts(const std::string& tag) const { return tag == "mouse1"; }

Sequence StartGame::Steps() {
    co_await Wait{0.2};
    TweenAlpha(*entity().parent(), 0, 0.5f);
    TweenAlpha(entity(), 0, 0.5f);
    entity().Get<TriggerArea>()->enabled = false;
    co_await Wait{0.5};
    RoundCtrl::Instance()->StartFirstDay();
    MouseCtrl* mouse = MouseCtrl::Instance();
    mouse->entity().tag = "mouse";
    mouse->isOnUI = false;
    co_await NextFrame{};
    RoundCtrl::Instance()->teacher->SetActive(false);
}
