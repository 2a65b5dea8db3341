// The main menu's behaviours: the numbered sounds, the pointer, the two buttons and the
// tutorial box.
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/Music.h"
#include "脚本/主菜单/MenuBtn.h"
#include "脚本/主菜单/MenuMouse.h"
#include "脚本/主菜单/TeacherChange.h"

void WireMenu(Scene& scene, const Content&) {
    Need(scene, names::music).Add<Music>();
    auto& mouse = Need(scene, names::pointer).Add<MenuMouse>();
    mouse.isMobile = CurrentOptions().touch;
    mouse.UIParticle = &NeedTemplate(scene, names::UIParticle);
    mouse.background = &Need(scene, names::menuBackground);
    Need(scene, names::menuStart).Add<MenuBtn>().isStart = true;
    Need(scene, names::menuQuit).Add<MenuBtn>().isExit = true;
    Need(scene, names::menuTick).Add<TeacherChange>();
}
