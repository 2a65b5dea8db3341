#include "脚本/HoverClick.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Components.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "脚本/MouseCtrl.h"

namespace {
bool Covered(const Entity& button) {
    return button.scene().ClickTargetOver(button, Input::worldPosition().xy()) != nullptr;
}

bool CarriesCard() {
    const MouseCtrl* mouse = MouseCtrl::Instance();
    return mouse && mouse->isCheck;
}

bool Hidden(const Entity& button) {
    const Vec3 scale = button.lossyScale();
    const auto* group = button.Get<Group>();
    return scale.x == 0 || scale.y == 0 || (group && group->enabled && group->alpha <= 0);
}

/// The button could take the pointer now. Covered counts only where the pointer is on it.
bool Clickable(const Entity& button, bool isOn) {
    const auto* area = button.Get<TriggerArea>();
    return area && area->enabled && !Hidden(button) && !HeldByPause(button) && !(isOn && Covered(button));
}

// What each button remembers between frames: the frame it last asked for a click, and the last
// press that began before it could be clicked. A button that did not ask in the last frame was
// away (inactive or switched off) and comes back as new.
struct Armed {
    std::uint64_t button;
    long long seenFrame = -1;
    int refusedPress = 0;
};
std::vector<Armed> g_armed;  // a few buttons ask each frame: a list is quicker than a hash map
long long g_sweptFrame = -1;

std::uint64_t KeyOf(Entity& button) {
    const EntityId id = button.ref().id();
    return std::uint64_t{id.slot} << 32 | id.generation;
}

/// False while the current press began before the button could take it: a finger resting where
/// a button comes up, or a press held through its fade in, is not a click on it.
bool TakesThisPress(Entity& button, bool isOn) {
    const long long frame = Time::frameCount();
    if (g_sweptFrame != frame) {
        std::erase_if(g_armed, [frame](const Armed& entry) {
            return entry.seenFrame != frame && entry.seenFrame != frame - 1;
        });
        g_sweptFrame = frame;
    }
    const std::uint64_t key = KeyOf(button);
    auto it = std::find_if(g_armed.begin(), g_armed.end(), [key](const Armed& entry) { return entry.button == key; });
    if (it == g_armed.end()) it = g_armed.insert(it, {key});
    Armed& armed = *it;
    const bool pressing = Input::GetButton() || Input::GetButtonUp();
    const bool cameNow = armed.seenFrame != frame && armed.seenFrame != frame - 1;
    armed.seenFrame = frame;
    // What comes up is drawn before it first asks, so a press begun in this frame is a fair one.
    if (cameNow) armed.refusedPress = Input::pressCount() - (Input::GetButtonDown() ? 1 : 0);
    if (pressing && !Clickable(button, isOn)) armed.refusedPress = Input::pressCount();
    return armed.refusedPress != Input::pressCount();
}
}  // namespace

bool HeldByPause(const Entity& e) { return Time::paused() && !e.RunsInPause(); }

bool HoverClicked(Entity& button, bool isOn, bool isMobile, bool ready) {
    if (!TakesThisPress(button, isOn) || !isOn || !ready || HeldByPause(button)) return false;
    // Claimed, so that a press some other reader also waits for (a typing text) does one thing.
    if (!isMobile) return Input::GetButtonDown() && !Covered(button) && Input::ClaimPress();
    // In the pause the carried card stands still with the hand: it cannot be let go on a button.
    return (!CarriesCard() || Time::paused()) && !Covered(button) && Input::ClaimPress();
}
