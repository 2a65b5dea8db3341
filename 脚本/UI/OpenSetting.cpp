#include "脚本/PanelMode.h"
#include "脚本/UI/OpenSetting.h"

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/SceneFade.h"

namespace {
constexpr float kDimmed = 0.4f;
constexpr float kOpenSeconds = 0.425f;

/// The fade screen shows and holds the pointer off.
bool FadeCloses() {
    const SceneFade* fade = SceneFade::Instance();
    const Group* screen = fade ? fade->entity().Get<Group>() : nullptr;
    return screen && fade->entity().activeInHierarchy() && screen->blocksRaycasts && screen->alpha > 0;
}
}  // namespace

void OpenSetting::Describe(Fields& f) {
    GameButton::Describe(f);
    f("uiPanel", uiPanel);
}

bool OpenSetting::Accepts(const std::string& tag) const { return IsAnyPointerTag(tag); }

bool OpenSetting::Shown() const {
    const bool closed = !uiPanel || uiPanel->localScale.x == 0;
    return closed && !PlayerCtrl::Instance()->isOver && !FadeCloses();
}

bool OpenSetting::Ready() const {
    const Entity& e = entity();
    return Shown() && !e.scene().ClickTargetOver(e, e.position().xy());
}

void OpenSetting::Update() {
    // Dimmed from cheap state: asking the scene what lies over the button walks the whole tree,
    // too dear for every frame, so that is asked only when a click comes. The fade screen is
    // what comes over the button in play.
    if (auto* group = entity().Get<Group>()) group->alpha = Shown() ? 1 : kDimmed;
    GameButton::Update();
}

Sequence OpenSetting::Steps() {
    // One tween with its overshoot: a close asked during the opening takes it over, and no
    // later step of the opening can grow the panel back.
    if (uiPanel) TweenScale(*uiPanel, 1, kOpenSeconds).SetEase(Ease::OutBack);
    co_return;
}
