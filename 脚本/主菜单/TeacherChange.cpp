#include "脚本/主菜单/TeacherChange.h"

#include "platform/Components.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "脚本/ChildParts.h"
#include "脚本/HoverClick.h"
#include "脚本/Music.h"
#include "脚本/主菜单/MenuHover.h"
#include "脚本/主菜单/MenuMouse.h"

void TeacherChange::Describe(Fields& f) {
    f("isOn", isOn);
    f("isSkip", isSkip);
}

void TeacherChange::Start() {
    Settings::SetInt("IsTeach", 1);
    isSkip = Settings::GetInt("IsTeach") != 1;
}

void TeacherChange::OnTriggerEnter(Entity& other) { menu_hover::Enter(entity(), other, isOn); }

void TeacherChange::OnTriggerExit(Entity& other) { menu_hover::Leave(entity(), other, isOn); }

void TeacherChange::Update() {
    MenuMouse* mouse = MenuMouse::Instance();
    if (!mouse->isLoad && HoverClicked(entity(), isOn, mouse->isMobile)) {
        Music::Play(Sound::MenuClick);
        // A finger toggles once per touch: it must leave and come back to toggle again.
        if (mouse->isMobile) {
            isOn = false;
            TweenScale(entity(), 1, 0.2f);
        }
        Settings::SetInt("IsTeach", isSkip ? 1 : 0);
        isSkip = !isSkip;
    }
    FirstDescendant(entity(), 2)->Get<Text>()->text = isSkip ? "√" : "";
}
