#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/SceneFade.h"
#include "脚本/UI/ExitGame.h"

#include "platform/Components.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"

void ExitGame::Describe(Fields& f) {
    GameButton::Describe(f);
    f("isExit", isExit);
    f("uiPanel", uiPanel);
}

bool ExitGame::Accepts(const std::string& tag) const { return IsAnyPointerTag(tag); }

Sequence ExitGame::Steps() {
    if (isExit) {
        // The panel goes at once, and the pause with it, so the fade runs; an opening still under
        // way must not grow it back.
        if (uiPanel) {
            KillTweens(*uiPanel);
            uiPanel->localScale = {0, 0, 0};
        }
        // The menu opens with the day music's piece.
        Music::Prepare(Sound::DayMusic);
        SceneFade::Instance()->FadeTo(1, 1.5f);
        co_await Wait{1.7};
        SceneManager::LoadScene(0);
        co_return;
    }
    // One tween, its small swell first: it takes over an opening still under way.
    if (uiPanel) TweenScale(*uiPanel, 0, 0.425f).SetEase(Ease::InBack);
}
