// The game scene's buttons and panels: the settings button and its panel (close, the leave
// question, the speed), the tutorial's page and start buttons, the sleep panel's two buttons
// and the deck view's close button, the keys that press them; the turning glow behind
// composed and chosen cards; the rule words' boxes.
#include "platform/Scene.h"
#include "scenes/Content.h"
#include "scenes/SceneNames.h"
#include "scenes/Wiring.h"
#include "scenes/wire/Need.h"
#include "脚本/ChildParts.h"
#include "脚本/Rotating.h"
#include "脚本/TeacherCtrl.h"
#include "脚本/UI/ButtonOnChange.h"
#include "脚本/UI/ExitGame.h"
#include "脚本/UI/ExitNight.h"
#include "脚本/UI/GlossaryCtrl.h"
#include "脚本/UI/OpenSetting.h"
#include "脚本/UI/PausePanel.h"
#include "脚本/UI/Shortcuts.h"
#include "脚本/UI/SpeedBadge.h"
#include "脚本/UI/SpeedButton.h"
#include "脚本/UI/StartGame.h"

namespace {

// The settings panel pauses the game while it shows; its button, and all on it, run in the
// pause. "Main Menu" asks first: Leave goes, Stay closes the question.
void WireSettings(Scene& scene) {
    Entity& panel = Need(scene, names::settingsPanel);
    panel.Add<PausePanel>();
    Entity& button = Need(scene, names::settingsButton);
    button.runsInPause = true;
    button.Add<OpenSetting>().uiPanel = panel.ref();
    ChildOf(panel, SettingsPart::close)->Add<ExitGame>().uiPanel = panel.ref();
    Entity& question = *ChildOf(panel, SettingsPart::question);
    ChildOf(panel, SettingsPart::mainMenu)->Add<OpenSetting>().uiPanel = question.ref();
    auto& leave = ChildOf(question, QuestionPart::leave)->Add<ExitGame>();
    leave.isExit = true;
    leave.uiPanel = panel.ref();
    ChildOf(question, QuestionPart::stay)->Add<ExitGame>().uiPanel = question.ref();
    Entity& speeds = *ChildOf(panel, SettingsPart::speed);
    for (int speed = 1; speed <= 3; ++speed) SpeedButtonOf(speeds, speed)->Add<SpeedButton>().speed = speed;
    Need(scene, names::speedBadge).Add<SpeedBadge>();
}

void WireShortcuts(Scene& scene) {
    Entity& settings = Need(scene, names::settingsPanel);
    Entity& tutorial = Need(scene, names::tutorial);
    Entity& sleep = Need(scene, names::sleepPanel);
    auto& keys = Need(scene, names::hud).Add<Shortcuts>();
    keys.endTurn = Need(scene, names::endButton).ref();
    keys.settingsButton = Need(scene, names::settingsButton).ref();
    keys.closers = {ChildOf(*ChildOf(settings, SettingsPart::question), QuestionPart::stay)->ref(),
                    ChildOf(settings, SettingsPart::close)->ref(),
                    ChildOf(Need(scene, names::deckPanel), DeckPanelPart::close)->ref()};
    keys.nextPage = ChildOf(tutorial, TutorialPart::next)->ref();
    keys.previousPage = ChildOf(tutorial, TutorialPart::previous)->ref();
    keys.primary = {ChildOf(tutorial, TutorialPart::start)->ref(), ChildOf(sleep, SleepPart::overNightButton)->ref(),
                    ChildOf(sleep, SleepPart::startDayButton)->ref()};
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

void WireGlossary(Scene& scene, const Content& content) {
    Entity& holder = Need(scene, names::glossary);
    auto& glossary = holder.Add<GlossaryCtrl>();
    glossary.terms = content.glossary;
    for (int i = 0; i < holder.childCount(); ++i) glossary.boxes.push_back(holder.GetChild(i)->ref());
}

void WireSleepPanel(Scene& scene) {
    Entity& panel = Need(scene, names::sleepPanel);
    ChildOf(panel, SleepPart::overNightButton)->Add<ExitNight>().isNight = true;
    ChildOf(panel, SleepPart::startDayButton)->Add<ExitNight>();
}

}  // namespace

void WirePanels(Scene& scene, const Content& content) {
    WireSettings(scene);
    WireGlossary(scene, content);
    WireTutorial(scene);
    WireSleepPanel(scene);
    WireShortcuts(scene);
    ChildOf(Need(scene, names::deckPanel), DeckPanelPart::close)->Add<ButtonOnChange>();
    NeedTemplate(scene, names::cardLight).Add<Rotating>();
}
