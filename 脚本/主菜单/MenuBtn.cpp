/*
 * Start hides the button at scale 0 and startBtn pops it in later. A click sets the flag shared by
 * the whole menu in BeginClick, and Steps then quits or loads the game scene according to isExit
 * and isStart.
 */
#include "脚本/主菜单/MenuBtn.h"

#include "platform/Components.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "脚本/Music.h"
#include "脚本/SceneFade.h"
#include "脚本/主菜单/MenuMouse.h"

void MenuBtn::Describe(Fields& f) {
    f("isOn", isOn);
    f("isExit", isExit);
    f("isStart", isStart);
}

void MenuBtn::Start() {
    entity().localScale = {0, 0, 0};
    StartSequence(startBtn());
}

Sequence MenuBtn::startBtn() {
    co_await Wait{2.7};
    // The quit button follows the other: 3.1 s against 2.7 s.
    if (isExit) co_await Wait{0.4};
    MenuMouse::Instance()->Burst(entity().position());
    Music::Play(Sound::MenuHover);
    TweenScale(entity(), 1.2f, 0.2f);
    co_await Wait{0.2};
    TweenScale(entity(), 1, 0.2f);
}

// MenuHover's Hoverable and Ready read this flag, so every menu button stops growing and taking
// clicks.
void MenuBtn::BeginClick() { MenuMouse::Instance()->isLoad = true; }

Sequence MenuBtn::Steps() {
    co_await Wait{0.2};
    if (isExit) SceneManager::Quit();
    if (isStart) {
        SceneFade::Instance()->FadeTo(1, 2);
        // Slightly longer than the 2 s fade, so the scene changes behind full cover.
        co_await Wait{2.1};
        SceneManager::LoadScene(1);
    }
    if (auto* group = entity().Get<Group>()) group->blocksRaycasts = false;
    entity().Get<TriggerArea>()->enabled = false;
}
