#include "脚本/主菜单/MenuBtn.h"

#include "platform/Components.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "脚本/HoverClick.h"
#include "脚本/Music.h"
#include "脚本/SceneFade.h"
#include "脚本/主菜单/MenuHover.h"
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
    if (isExit) co_await Wait{0.4};
    MenuMouse::Instance()->Burst(entity().position());
    Music::Play(Sound::MenuHover);
    TweenScale(entity(), 1.2f, 0.2f);
    co_await Wait{0.2};
    TweenScale(entity(), 1, 0.2f);
}

void MenuBtn::OnTriggerEnter(Entity& other) { menu_hover::Enter(entity(), other, isOn); }

void MenuBtn::OnTriggerExit(Entity& other) { menu_hover::Leave(entity(), other, isOn); }

void MenuBtn::Update() {
    MenuMouse* mouse = MenuMouse::Instance();
    if (mouse->isLoad || !HoverClicked(entity(), isOn, mouse->isMobile)) return;
    mouse->isLoad = true;
    isOn = false;
    StartSequence(Click());
}

Sequence MenuBtn::Click() {
    Music::Play(Sound::MenuClick);
    TweenScale(entity(), 0.85f, 0.2f);
    co_await Wait{0.2};
    TweenScale(entity(), 1, 0.2f);
    co_await Wait{0.2};
    if (isExit) SceneManager::Quit();
    if (isStart) {
        SceneFade::Instance()->FadeTo(1, 2);
        co_await Wait{2.1};
        SceneManager::LoadScene(1);
    }
    if (auto* group = entity().Get<Group>()) group->blocksRaycasts = false;
    entity().Get<TriggerArea>()->enabled = false;
}
