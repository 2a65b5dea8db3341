#include "脚本/PanelMode.h"
#include "脚本/UI/OpenSetting.h"

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/PlayerCtrl.h"

namespace {
constexpr float kDimmed = 0.4f;
constexpr float kOpenSeconds = 0.425f;
}  // namespace

void OpenSetting::Describe(Fields& f) {
    GameButton::Describe(f);
    f("uiPanel", uiPanel);
}

bool OpenSetting::Accepts(const std::string& tag) const { return IsAnyPointerTag(tag); }

bool OpenSetting::Ready() const {
    const Entity& e = entity();
    const bool closed = !uiPanel || uiPanel->localScale.x == 0;
    const bool covered = e.scene().ClickTargetOver(e, e.position().xy()) != nullptr;
    return closed && !covered && !PlayerCtrl::Instance()->isOver;
}

void OpenSetting::Update() {
    if (auto* group = entity().Get<Group>()) group->alpha = Ready() ? 1 : kDimmed;
    GameButton::Update();
}

Sequence OpenSetting::Steps() {
    // One tween with its overshoot: a close asked during the opening takes it over, and no
    // later step of the opening can grow the panel back.
    if (uiPanel) TweenScale(*uiPanel, 1, kOpenSeconds).SetEase(Ease::OutBack);
    co_return;
}
