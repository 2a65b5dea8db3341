#include "脚本/PanelMode.h"
#include "脚本/主菜单/MenuHover.h"

#include "platform/Entity.h"
#include "platform/Tween.h"
#include "脚本/HoverClick.h"
#include "脚本/Music.h"
#include "脚本/主菜单/MenuMouse.h"

namespace menu_hover {

void Enter(Entity& button, const Entity& pointer, bool& isOn) {
    MenuMouse* mouse = MenuMouse::Instance();
    if (!HoverEnter(button, isOn, IsPlayPointer(pointer) && !mouse->isLoad, 1.2f)) return;
    mouse->Burst(button.position());
    Music::Play(Sound::MenuHover);
}

void Leave(Entity& button, const Entity& pointer, bool& isOn) {
    HoverLeave(button, isOn, IsPlayPointer(pointer) && isOn, 1);
}

}  // namespace menu_hover
