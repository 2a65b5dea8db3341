// The turn cycle: the scene's opening, ending a turn, starting one, the weekday banner and
// the per-frame start of the desk event's outcome.
#include "脚本/ChildParts.h"
#include "脚本/PanelMode.h"
#include "脚本/RoundCtrl.h"

#include <string>

#include "platform/Components.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/SceneFade.h"
#include "脚本/本地化/LanguageCtrl.h"

void RoundCtrl::Describe(Fields& f) {
    f("teacher", teacher);
    f("endButton", endButton);
    f("turnShow", turnShow);
    f("dayShow", dayShow);
    f("DayShow", DayShow);
    f("clock", clock);
    f("desk", desk);
    f("isNight", isNight);
    f("turnNum", turnNum);
    f("dayNum", dayNum);
    f("isInSwitch", isInSwitch);
    f("canCheck", canCheck);
    f("extraAttackNum", extraAttackNum);
    f("isEmoDraw", isEmoDraw);
    f("isChoose", isChoose);
    f("extraDraw", extraDraw);
    f("insList", insList);
    f("insList1", insList1);
    f("allDamage", allDamage);
    f("addHealth", addHealth);
    f("addDetermination", addDetermination);
    f("isChooseCharacter", isChooseCharacter);
    f("isRandomCharacter", isRandomCharacter);
    f("canStart", canStart);
}

// Opens the scene behind the fade screen. With the tutorial on, no timer is set here;
// StartFirstDay sets it instead.
void RoundCtrl::Start() {
    SceneFade* fade = SceneFade::Instance();
    // Opaque at once, so the scene is covered when the fade to clear begins.
    fade->entity().Get<Group>()->alpha = 1;
    fade->FadeTo(0, 1.5f);
    if (Settings::GetInt("IsTeach") != 0) {
        OpenTeacherPanel();
        return;
    }
    // A day opens through EndTurn as well: with turnNum 0 the enemy phase shows the weekday and
    // decides what the day begins with.
    Invoke([this] { EndTurn(); }, 2.f);
    canCheck = false;
}

void RoundCtrl::Update() {
    // ChooseTrigger clears isChoose before its first wait, so one result starts one run instead of
    // one per frame.
    if (isChoose) StartSequence(ChooseTrigger());
}

void RoundCtrl::StartFirstDay() {
    Invoke([this] { EndTurn(); }, 0.5f);
    canCheck = false;
}

void RoundCtrl::OpenTeacherPanel() {
    teacher->SetActive(true);
    teacher->Get<Group>()->alpha = 1;
    SetPanelMode(true);
}

void RoundCtrl::EndTurn() {
    // isInSwitch stays set from here until the end of _StartTurn, so a second call during the
    // enemy phase or a desk event has no effect.
    if (isInSwitch) return;
    Log::Info("结束回合");
    // Refused before any state has changed, so a later call can still end the turn.
    if (MouseCtrl::Instance()->isCheck) return;
    // With turnNum 0 no player's turn is being closed, so the button has nothing to animate.
    if (turnNum != 0) endButton->Get<Animator>()->SetTrigger("endTurn");
    isInSwitch = true;
    canCheck = false;
    isEmoDraw = false;
    // The button is shut off in both its group and its trigger area; _StartTurn switches both on
    // again.
    endButton->Get<Group>()->blocksRaycasts = false;
    endButton->Get<TriggerArea>()->enabled = false;
    HandManager::Instance()->DisCardAll();
    StartSequence(EnemyTurn());
}

void RoundCtrl::StartTurn() { StartSequence(_StartTurn()); }

void RoundCtrl::ShowTurnOnClock() {
    ChildOf(*clock, ClockPart::text)->Get<Text>()->text = std::to_string(turnNum) + Localised("/10 Turns", "/10回合");
}

Sequence RoundCtrl::_StartTurn() {
    PlayerCtrl* player = PlayerCtrl::Instance();
    if (extraDraw > 0) {
        // The bonus counts for one draw: drawNum 5 with extraDraw 2 draws 7 cards, and the next
        // turn draws 5 again.
        HandManager::Instance()->DrawCard(player->drawNum + extraDraw);
        extraDraw = 0;
    } else {
        HandManager::Instance()->DrawCard(player->drawNum);
    }
    // Set rather than added, so energy left over from the last turn does not carry over.
    player->energy = player->maxEnergy;
    turnNum++;

    // Uses the number just raised: turn 1 turns the hand to 60°, turn 3 to 0° and turn 10 to
    // -210°, 30° a turn like an hour on a dial.
    TweenRotation(*ChildOf(*clock, ClockPart::hand), 90.f - 30.f * turnNum, 1);
    ShowTurnOnClock();

    turnShow->Get<Animator>()->SetTrigger("show");
    // Turn 1 reads 10:00 and turn 10 reads 19:00.
    LabelOf(*turnShow)->Get<Text>()->text = std::to_string(turnNum + 9) + ":00";

    co_await Wait{0.5};
    // Cards can be picked up 0.5 s into the turn, while the end button comes back only after the
    // further 1.5 s.
    canCheck = true;

    co_await Wait{1.5};
    // An empty list would leave nothing to choose from: the passive then places nothing.
    player = PlayerCtrl::Instance();
    if (player->haveEmoCreat && !player->PosEmoList.empty()) {
        int pick = Random::Range(0, static_cast<int>(player->PosEmoList.size()));
        RandomInsEmotion(player->PosEmoList[pick]);
    }

    endButton->Get<Animator>()->SetTrigger("startTurn");
    endButton->Get<Group>()->blocksRaycasts = true;
    endButton->Get<TriggerArea>()->enabled = true;
    // Released last, when the button is live again and any random emotion has been placed.
    isInSwitch = false;
}

void RoundCtrl::ShowDay() {
    static constexpr const char* english[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    static constexpr const char* chinese[] = {"星期一", "星期二", "星期三", "星期四", "星期五"};
    dayShow->Get<Animator>()->SetTrigger("show");
    // dayNum counts from 1, so day 1 reads entry 0 and day 5 entry 4. Another value would read
    // outside the arrays; the banner then plays with the text it already had.
    if (dayNum < 1 || dayNum > 5) return;
    LabelOf(*dayShow)->Get<Text>()->text = Localised(english[dayNum - 1], chinese[dayNum - 1]);
}
