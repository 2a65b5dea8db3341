#include "脚本/UI/GameButton.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/HoverClick.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"

namespace {
constexpr float kHoverSeconds = 0.2f;
constexpr float kPressScale = 0.85f;
constexpr float kPressSeconds = 0.2f;
}  // namespace

void GameButton::Describe(Fields& f) { f("isOn", isOn); }

// Asked every frame, gate or not, so that the button knows a press that began before it could
// take one.
void GameButton::Update() {
    // The gate only counts under the pointer, and some gates walk the scene: not every frame.
    if (HoverClicked(entity(), isOn, IsMobile(), isOn && Ready())) Press();
}

bool GameButton::TakesClick() const {
    const Entity& e = entity();
    const auto* area = e.Get<TriggerArea>();
    return e.activeInHierarchy() && e.lossyScale().x != 0 && area && area->enabled && !HeldByPause(e) && Ready() &&
           Accepts(MouseCtrl::Instance()->entity().tag);
}

void GameButton::Press() { Clicked(); }

bool GameButton::IsMobile() const { return MouseCtrl::Instance()->isMobile; }

void GameButton::OnTriggerEnter(Entity& other) {
    if (isOn || !Accepts(other.tag) || !Hoverable()) return;
    TweenScale(entity(), m_feel.hoverScale, kHoverSeconds);
    isOn = true;
    EnterEffect();
}

// In whatever mode the pointer leaves: a panel that opened under it must not keep the button grown.
void GameButton::OnTriggerExit(Entity& other) {
    if (!IsAnyPointerTag(other.tag) || (m_feel.leaveNeedsOn && !isOn)) return;
    TweenScale(entity(), m_feel.restScale, kHoverSeconds);
    isOn = false;
}

void GameButton::InsParticle() {
    Entity* burst = Instantiate(*PlayerCtrl::Instance()->UIParticle, entity().position());
    burst->runsInPause = entity().RunsInPause();  // it plays out in the pause too
    Destroy(burst, 1);
}

void GameButton::EnterEffect() {
    InsParticle();
    Music::Play(Sound::Hover);
}

void GameButton::Clicked() {
    isOn = false;
    StartSequence(Click());
}

Sequence GameButton::Steps() { co_return; }

Sequence GameButton::Click() {
    BeginClick();
    Music::Play(m_feel.clickSound);
    TweenScale(entity(), kPressScale, kPressSeconds);
    co_await Wait{kPressSeconds};
    TweenScale(entity(), 1, kPressSeconds);
    StartSequence(Steps());
}
