#include "脚本/PanelMode.h"
#include "脚本/UI/OpenSetting.h"

#include "platform/Tween.h"

void OpenSetting::Describe(Fields& f) {
    GameButton::Describe(f);
    f("uiPanel", uiPanel);
}

bool OpenSetting::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::play); }

Sequence OpenSetting::Steps() {
    if (!uiPanel) co_return;
    TweenScale(*uiPanel, 1.1f, 0.35f);
    co_await Wait{0.35};
    if (uiPanel) TweenScale(*uiPanel, 1, 0.075f);
}
