/*
 * Each button holds one speed, writes it to Time when clicked and compares it with Time's speed
 * every frame, so a change made by the Tab key moves the light too.
 */
#include "脚本/UI/SpeedButton.h"

#include "platform/Components.h"
#include "platform/Time.h"
#include "脚本/PanelMode.h"

namespace {
constexpr float kUnlit = 0.45f;
}  // namespace

void SpeedButton::Describe(Fields& f) {
    GameButton::Describe(f);
    f("speed", speed);
}

void SpeedButton::Update() {
    if (auto* group = entity().Get<Group>()) group->alpha = Time::speed() == static_cast<float>(speed) ? 1 : kUnlit;
    GameButton::Update();
}

// 1 % 3 + 1 is 2, and 3 % 3 + 1 is 1.
int SpeedButton::Next(int speed) { return speed % 3 + 1; }

bool SpeedButton::Accepts(const std::string& tag) const { return IsAnyPointerTag(tag); }

void SpeedButton::BeginClick() { Time::SetSpeed(static_cast<float>(speed)); }
