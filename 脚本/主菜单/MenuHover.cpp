/*
 * Fills in GameButton's hooks from MenuMouse, reading isLoad anew on each query so that one
 * button's click holds back the others at once.
 */
#include "脚本/PanelMode.h"
#include "脚本/主菜单/MenuHover.h"

#include "platform/Entity.h"
#include "脚本/Music.h"
#include "脚本/主菜单/MenuMouse.h"

bool MenuHover::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::play); }

bool MenuHover::Loading() { return MenuMouse::Instance()->isLoad; }

bool MenuHover::IsMobile() const { return MenuMouse::Instance()->isMobile; }

void MenuHover::EnterEffect() {
    MenuMouse::Instance()->Burst(entity().position());
    Music::Play(Sound::MenuHover);
}
