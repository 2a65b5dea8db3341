// The chosen option's result, typed onto the desk display (its child 1; a click, a tap or
// Space shows it whole); once it is whole, the option's reward lines are listed under it,
// since the story rarely says them. The turn flow is told to go on only once the text is
// typed and the option has handed its rewards over, whichever comes last, so that a short or
// skipped text never lets it read rewards not yet written.
// Relies on RoundCtrl, Music and LanguageCtrl.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "脚本/事件/Typewriter.h"

class ResultText : public Behaviour {
    MW_BEHAVIOUR(ResultText)
public:
    float delay = 0.07f;  ///< seconds per typed character
    std::string result;   ///< the text to type, set by the chosen option
    bool isPlay = false;
    std::string currentText;
    std::string rewards;      ///< the option's reward lines, set with `result`
    Ref<Entity> rewardLabel;  ///< where they are listed, under the typed text

    void Describe(Fields& f) override;
    void Start() override;

    /// Types `result`; the turn flow goes on after it and the rewards' hand-over.
    void ShowText();
    Sequence _ShowText();
    /// Called by the chosen option once its rewards are in RoundCtrl.
    void RewardsHandedOver();
    /// Empties the display's text and reward lines, as sleep time leaves it.
    void Clear();

private:
    void GoOnWhenReady();
    void WriteRewards(const std::string& lines);
    bool m_typed = false;
    bool m_handedOver = false;
    Typewriter m_typing;
};
