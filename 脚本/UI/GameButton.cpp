#include "脚本/UI/GameButton.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/HoverClick.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"

namespace {
constexpr float kPressScale = 0.85f;
constexpr float kPressSeconds = 0.2f;
}  // namespace

void GameButton::Describe(Fields& f) { f("isOn", isOn); }

void GameButton::Update() {
    if (HoverClicked(entity(), isOn && Ready(), IsMobile())) Press();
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
    if (HoverEnter(entity(), isOn, Accepts(other.tag) && Hoverable(), m_feel.hoverScale)) EnterEffect();
}

// In whatever mode the pointer leaves: a panel that opened under it must not keep the button grown.
void GameButton::OnTriggerExit(Entity& other) {
    HoverLeave(entity(), isOn, IsAnyPointerTag(other.tag) && (isOn || !m_feel.leaveNeedsOn), m_feel.restScale);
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
