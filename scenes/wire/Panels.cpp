// The game scene's buttons and panels: the settings button and its panel's close and
// main-menu buttons, the tutorial's page and start buttons, the sleep panel's two buttons
// and the deck view's close button; the turning glow behind composed and chosen cards.
#include "platform/Scene.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/ChildParts.h"
#include "脚本/Rotating.h"
#include "脚本/TeacherCtrl.h"
#include "脚本/UI/ButtonOnChange.h"
#include "脚本/UI/ExitGame.h"
#include "脚本/UI/ExitNight.h"
#include "脚本/UI/OpenSetting.h"
#include "脚本/UI/StartGame.h"

namespace {

void WireSettings(Scene& scene) {
    Entity& panel = Need(scene, names::settingsPanel);
    Need(scene, names::settingsButton).Add<OpenSetting>().uiPanel = panel.ref();
    ChildOf(panel, SettingsPart::close)->Add<ExitGame>().uiPanel = panel.ref();
    ChildOf(panel, SettingsPart::mainMenu)->Add<ExitGame>().isExit = true;
}

void WireTutorial(Scene& scene) {
    Entity& panel = Need(scene, names::tutorial);
    Entity& next = *ChildOf(panel, TutorialPart::next);
    Entity& previous = *ChildOf(panel, TutorialPart::previous);
    auto& nextCtrl = next.Add<TeacherCtrl>();
    nextCtrl.isNext = true;
    nextCtrl.otherPage = previous.ref();
    previous.Add<TeacherCtrl>().otherPage = next.ref();
    ChildOf(panel, TutorialPart::start)->Add<StartGame>();
}

void WireSleepPanel(Scene& scene) {
    Entity& panel = Need(scene, names::sleepPanel);
    ChildOf(panel, SleepPart::overNightButton)->Add<ExitNight>().isNight = true;
    ChildOf(panel, SleepPart::startDayButton)->Add<ExitNight>();
}

}  // namespace

void WirePanels(Scene& scene, const Content&) {
    WireSettings(scene);
    WireTutorial(scene);
    WireSleepPanel(scene);
    ChildOf(Need(scene, names::deckPanel), DeckPanelPart::close)->Add<ButtonOnChange>();
    NeedTemplate(scene, names::cardLight).Add<Rotating>();
}
