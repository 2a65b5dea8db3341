// The rhythm of the game scene: the opening, the player's turns, the enemy phase between
// them, the clock and the banners, and the outcome that a desk event leaves for the turn flow.
// Relies on PlayerCtrl, HandManager, EmotionCtrl, EventCtrl, MouseCtrl and LanguageCtrl.
#pragma once
#include <vector>

#include "platform/Behaviour.h"

class RoundCtrl : public Behaviour {
    MW_BEHAVIOUR(RoundCtrl)
public:
    Ref<Entity> teacher;    ///< the tutorial panel
    Ref<Entity> endButton;  ///< the end-turn button: animator, group, trigger area
    Ref<Entity> turnShow;   ///< the time banner; child 0 is its text
    Ref<Entity> dayShow;    ///< the weekday banner; child 0 is its text
    Ref<Entity> DayShow;    ///< the day-counter text of the morning
    Ref<Entity> clock;      ///< the field's clock: child 0 the hand, child 1 the turn count
    Ref<Entity> desk;       ///< the desk display: child 0 the picture, child 1 the result text
    bool isNight = false;
    int turnNum = 0;                    ///< turns begun today: 0 before the first, then 1 to 10
    int dayNum = 1;                     ///< 1 (Monday) to 5 (Friday)
    bool isInSwitch = false;            ///< a turn change is running; EndTurn is ignored
    bool canCheck = false;              ///< the player may pick up cards
    int extraAttackNum = 0;             ///< extra passes of the positive emotions
    bool isEmoDraw = false;             ///< every emotion placed by a card or at random also draws a card
    bool isChoose = false;              ///< a desk event's result has been shown
    int extraDraw = 0;                  ///< extra cards for the next turn's draw
    std::vector<Ref<Entity>> insList;   ///< emotions the last desk event places after its result
    std::vector<Ref<Entity>> insList1;  ///< emotions placed at the end of the next enemy phase
    int allDamage = 0;
    int addHealth = 0;
    int addDetermination = 0;
    bool isChooseCharacter = false;
    bool isRandomCharacter = false;
    bool canStart = false;  ///< ChooseTrigger may start the next turn itself

    MW_INSTANCE(RoundCtrl)
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    // --- turn cycle ---
    /// Called by the tutorial's start button: the first day opens 0.5 s later.
    void StartFirstDay();
    void OpenTeacherPanel();
    /// Ends the player's turn; with turnNum 0 it opens a day.
    void EndTurn();
    /// Writes `turnNum` on the clock ("1/10 Turns").
    void ShowTurnOnClock();
    void StartTurn();
    void ShowDay();
    Sequence _StartTurn();

    // --- enemy phase ---
    Sequence EnemyTurn();

    // --- placement on the grid ---
    /// A clone of the template on a random free tile, with the full arrival; none when refused.
    Ref<Entity> RandomInsEmotion(Ref<Entity> emo);
    /// A clone of the template that flies in from the desk.
    void InsEmo(Ref<Entity> emo);
    Sequence ScaleChangeObj(Ref<Entity> obj, float scale);
    Sequence ScaleChangeObjFast(Ref<Entity> obj, float scale);

    // --- positive attack and the desk event's outcome ---
    void PosAttack();
    Sequence _PosAttack();
    Sequence ChooseTrigger();
    void InsRandomCharacter();

private:
    Sequence extraBuff(Ref<Entity> _emo);
};
