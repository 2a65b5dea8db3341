#include "脚本/主菜单/TeacherChange.h"

#include "platform/Components.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "脚本/ChildParts.h"
#include "脚本/Music.h"

void TeacherChange::Describe(Fields& f) {
    f("isOn", isOn);
    f("isSkip", isSkip);
}

void TeacherChange::Start() {
    Settings::SetInt("IsTeach", 1);
    isSkip = Settings::GetInt("IsTeach") != 1;
}

void TeacherChange::Update() {
    MenuHover::Update();
    FirstDescendant(entity(), 2)->Get<Text>()->text = isSkip ? "√" : "";
}

void TeacherChange::Clicked() {
    Music::Play(Sound::MenuClick);
    // A finger toggles once per touch: it must leave and come back to toggle again.
    if (IsMobile()) {
        isOn = false;
        TweenScale(entity(), 1, 0.2f);
    }
    Settings::SetInt("IsTeach", isSkip ? 1 : 0);
    isSkip = !isSkip;
}
