// The main menu's behaviours: the numbered sounds, the pointer, the two buttons and the
// tutorial box.
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "scenes/Wiring.h"
#include "脚本/Music.h"
#include "脚本/主菜单/MenuBtn.h"
#include "脚本/主菜单/MenuMouse.h"
#include "脚本/主菜单/TeacherChange.h"

void WireMenu(Scene& scene, const Content&) {
    scene.Find(names::music)->Add<Music>();
    auto& mouse = scene.Find(names::pointer)->Add<MenuMouse>();
    mouse.isMobile = CurrentOptions().touch;
    mouse.UIParticle = scene.FindTemplate(names::UIParticle);
    mouse.background = scene.Find(names::menuBackground);
    scene.Find(names::menuStart)->Add<MenuBtn>().isStart = true;
    scene.Find(names::menuQuit)->Add<MenuBtn>().isExit = true;
    scene.Find(names::menuTick)->Add<TeacherChange>();
}
