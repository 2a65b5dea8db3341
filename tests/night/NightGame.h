// The real game scene driven through its nights: the tutorial is put away so that nothing runs
// by itself, emotions are placed on the grid, the day's desk events leave their record cards,
// and sleep time, the composition and the sleep panel's buttons are used as a player would.
#pragma once
#include <string>
#include <vector>

#include "tests/support/TestGame.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/GameTypes.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

class NightGame {
public:
    explicit NightGame(bool english = false, bool touch = false);

    TestGame game;

    RoundCtrl& round() const { return *RoundCtrl::Instance(); }
    PlayerCtrl& player() const { return *PlayerCtrl::Instance(); }
    EmotionCtrl& emotions() const { return *EmotionCtrl::Instance(); }
    CardCtrl& cards() const { return *CardCtrl::Instance(); }
    Entity& panel() const { return *emotions().sleepPanel; }
    Entity& composition() const { return *panel().GetChild(1); }
    Entity& morning() const { return *panel().GetChild(0); }
    Entity& fade() const;
    int plays(int sound) const { return Music::Instance()->music[sound]->playCount; }

    /// A clone of the kind's template on a free tile, with `health`.
    Emotion& Place(emotionType kind, int health);
    /// Record cards of `count` desk events, as the day's events leave them.
    void RecordEvents(int count);
    /// Sleep time as the enemy phase after the tenth turn starts it.
    void StartSleep();
    /// Sleep time until the composition offers its first cards.
    void SleepUntilNight();
    /// Clicks offered card `index` of the composition once the whole offer is clickable.
    void Pick(int index);
    /// The picks still to make (all four by default), then until the over-night button is revealed.
    void Compose(int picks = 4);
    /// The over-night button, then until the start-day button is revealed.
    void GoToMorning();
    /// The start-day button, then until the next day has opened.
    void StartDay();
    /// Clicks the first open option of the desk event on show, then until it has gone.
    void AnswerEvent();
    /// A whole night: three record cards, sleep, composition, morning and the next day.
    void RunNight();
    /// Clicks a card of the morning's offer.
    void ClickCard(const Entity& card);
    bool ButtonShown(int child) const;
    /// A finger resting on a point for `seconds`, then lifted.
    void Hold(Vec3 at, float seconds);

private:
    void ClickAt(Vec3 at);
};
