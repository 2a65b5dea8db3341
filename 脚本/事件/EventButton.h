// One option of a desk event: locked until a positive emotion of its kind stands on the
// field (judged once, when the event is made), highlighted under the pointer in panel mode,
// and chosen by a click, or on touch by the touch itself. The choice flies the event off,
// types its result onto the desk display and hands its rewards to RoundCtrl.
// Relies on EventCtrl, ResultText, RoundCtrl, EmotionCtrl, MouseCtrl, PlayerCtrl, Music.
#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "脚本/GameTypes.h"

class EventButton : public Behaviour {
    MW_BEHAVIOUR(EventButton)
public:
    bool isOn = false;
    bool isUnlock = false;  ///< only ever set to true
    ::lockType lockType = ::lockType::none;
    bool isChooseCharacter = false;
    bool isRandomCharacter = false;
    int addHealth = 0;
    int addDetermination = 0;
    std::string result;  ///< Chinese
    std::string englishresult;
    int allDamage = 0;
    std::vector<Ref<Entity>> insList;   ///< placed right after the result
    std::vector<Ref<Entity>> insList1;  ///< placed at the end of the next enemy phase

    void Describe(Fields& f) override;
    /// Judges the lock when the event is made.
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    void InsParticle();
    Sequence ScaleChange();
    /// The pointer could choose this option now: revealed, open and waited for (the 1 and 2 keys ask).
    bool TakesChoice() const;
    /// Chooses it as a click does.
    void Choose();

private:
    bool KindOnField() const;
    /// Writes what this option does, or what it waits for, under the options ("" clears it).
    void ShowHint(const std::string& hint) const;
    Sequence Shake();
    bool m_lockedOn = false;  // the pointer rests on this option while it is locked
    void HandOverRewards();
};
