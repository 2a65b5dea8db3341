#include "脚本/PanelMode.h"
#include "脚本/UI/MouseOnChange.h"

#include "platform/Components.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/HoverClick.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

namespace {
constexpr float kScaleSeconds = 0.2f;

}  // namespace

void MouseOnChange::Describe(Fields&) {}

void MouseOnChange::Update() {
    // A click is a press and a release both on the button, with nothing above it taking them.
    if (!Input::GetButtonDown() && !Input::GetButtonUp()) return;
    Entity* top = entity().scene().TopmostClickTarget(Input::worldPosition().xy());
    const bool onButton = top == &entity();
    if (Input::GetButtonDown()) {
        // A press made while the button was greyed out is not a click, even if it is active by the release.
        m_pressed = onButton && Ready();
        return;
    }
    if (m_pressed && onButton) EndTurn();
    m_pressed = false;
}

void MouseOnChange::OnTriggerEnter(Entity& other) {
    if (IsPlayPointer(other)) TweenScale(entity(), 1.1f, kScaleSeconds);
}

void MouseOnChange::OnTriggerExit(Entity& other) {
    if (IsPlayPointer(other)) TweenScale(entity(), 1, kScaleSeconds);
}

bool MouseOnChange::Ready() const {
    const auto* area = entity().Get<TriggerArea>();
    return area && area->enabled && !HeldByPause(entity());
}

void MouseOnChange::EndTurn() {
    if (!Ready()) return;
    if (MouseCtrl::Instance()->isOnUI || PlayerCtrl::Instance()->isOver) return;
    RoundCtrl::Instance()->EndTurn();
}
