#include "脚本/PanelMode.h"
#include "脚本/主菜单/MenuHover.h"

#include "platform/Entity.h"
#include "platform/Tween.h"
#include "脚本/Music.h"
#include "脚本/主菜单/MenuMouse.h"

namespace menu_hover {

void Enter(Entity& button, const Entity& pointer, bool& isOn) {
    MenuMouse* mouse = MenuMouse::Instance();
    if (!IsPlayPointer(pointer) || isOn || mouse->isLoad) return;
    mouse->Burst(button.position());
    Music::Play(Sound::MenuHover);
    TweenScale(button, 1.2f, 0.2f);
    isOn = true;
}

void Leave(Entity& button, const Entity& pointer, bool& isOn) {
    if (!IsPlayPointer(pointer) || !isOn) return;
    TweenScale(button, 1, 0.2f);
    isOn = false;
}

}  // namespace menu_hover
