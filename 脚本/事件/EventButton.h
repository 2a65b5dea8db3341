// One option of a desk event: locked until a positive emotion of its kind stands on the
// field (judged once, when the event is made), highlighted under the pointer in panel mode,
// and chosen by a click, or on touch by the touch itself. The choice flies the event off,
// types its result onto the desk display and hands its rewards to RoundCtrl.
// Relies on EventCtrl, ResultText, RoundCtrl, EmotionCtrl and Music.
#pragma once
#include <string>
#include <vector>

#include "脚本/GameTypes.h"
#include "脚本/UI/GameButton.h"

class EventButton : public GameButton {
    MW_BEHAVIOUR(EventButton)
public:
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

    Sequence ScaleChange();

protected:
    bool Accepts(const std::string& tag) const override;
    /// A locked option neither grows nor is chosen.
    bool Hoverable() const override { return isUnlock; }
    bool Ready() const override { return isUnlock && EventOpen(); }
    /// The choice: ScaleChange, whose press-in runs with the fill.
    void Clicked() override;

private:
    bool KindOnField() const;
    /// The event still takes an answer: once one option is chosen, its sibling takes none.
    bool EventOpen() const;
    /// Writes what this option does, or what it waits for, under the options ("" clears it).
    void ShowHint(const std::string& hint) const;
    /// Tells the glossary the option is hovered: its label and hint, beside which the boxes stand.
    void ExplainWords() const;
    Sequence Shake();
    bool m_lockedOn = false;  // the pointer rests on this option while it is locked
    void HandOverRewards();
};
