/*
 * Takes one click, then asks EmotionCtrl for the next part of the night and fades itself out, no
 * longer catching the pointer.
 */
#include "脚本/PanelMode.h"
#include "脚本/UI/ExitNight.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/EmotionCtrl.h"

void ExitNight::Describe(Fields& f) {
    GameButton::Describe(f);
    f("isNight", isNight);
}

bool ExitNight::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::panel); }

void ExitNight::BeginClick() { entity().Get<TriggerArea>()->enabled = false; }

Sequence ExitNight::Steps() {
    // Comes after the 0.2 s press-in, so the switch falls about 0.4 s after the click.
    co_await Wait{0.2};
    if (isNight)
        EmotionCtrl::Instance()->SwitchNight();
    else
        EmotionCtrl::Instance()->SwitchDay();
    TweenAlpha(entity(), 0, 0.5f);
    entity().Get<Group>()->blocksRaycasts = false;
}
