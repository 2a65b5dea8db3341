#include "脚本/PanelMode.h"
#include "脚本/UI/ExitGame.h"

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"

void ExitGame::Describe(Fields& f) {
    GameButton::Describe(f);
    f("isExit", isExit);
    f("uiPanel", uiPanel);
}

bool ExitGame::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::play) || IsPointerTag(tag, PointerMode::panel); }

Sequence ExitGame::Steps() {
    if (isExit) {
        Entity& fade = *Scene::Current().Find("Canvas/黑白屏");
        TweenAlpha(fade, 1, 1.5f);
        fade.Get<Group>()->blocksRaycasts = true;
        co_await Wait{1.7};
        SceneManager::LoadScene(0);
    }
    if (!uiPanel) co_return;
    TweenScale(*uiPanel, 1.1f, 0.075f);
    co_await Wait{0.075};
    if (uiPanel) TweenScale(*uiPanel, 0, 0.35f);
}
