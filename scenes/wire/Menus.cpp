// The game scene's buttons and panels: the settings button and its panel's close and
// main-menu buttons, the tutorial's page and start buttons, the sleep panel's two buttons
// and the deck view's close button; the turning glow behind composed and chosen cards.
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "脚本/Rotating.h"
#include "脚本/TeacherCtrl.h"
#include "脚本/UI/ButtonOnChange.h"
#include "脚本/UI/ExitGame.h"
#include "脚本/UI/ExitNight.h"
#include "脚本/UI/OpenSetting.h"
#include "脚本/UI/StartGame.h"

namespace {

void WireSettings(Scene& scene) {
    Entity& panel = *scene.Find(names::settingsPanel);
    scene.Find(names::settingsButton)->Add<OpenSetting>().uiPanel = panel.ref();
    panel.GetChild(1)->Add<ExitGame>().uiPanel = panel.ref();
    panel.GetChild(2)->Add<ExitGame>().isExit = true;
}

void WireTutorial(Scene& scene) {
    Entity& panel = *scene.Find(names::tutorial);
    Entity& next = *panel.GetChild(1);
    Entity& previous = *panel.GetChild(2);
    auto& nextCtrl = next.Add<TeacherCtrl>();
    nextCtrl.isNext = true;
    nextCtrl.otherPage = previous.ref();
    previous.Add<TeacherCtrl>().otherPage = next.ref();
    panel.GetChild(3)->Add<StartGame>();
}

void WireSleepPanel(Scene& scene) {
    Entity& panel = *scene.Find(names::sleepPanel);
    panel.GetChild(2)->Add<ExitNight>().isNight = true;
    panel.GetChild(3)->Add<ExitNight>();
}

}  // namespace

void WireMenus(Scene& scene, const Content&) {
    WireSettings(scene);
    WireTutorial(scene);
    WireSleepPanel(scene);
    scene.Find(names::deckPanel)->GetChild(1)->Add<ButtonOnChange>();
    scene.FindTemplate(names::cardLight)->Add<Rotating>();
}
