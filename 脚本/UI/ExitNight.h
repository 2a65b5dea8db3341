// A button of the sleep panel that moves the night on: to the morning (`isNight`) or from
// the morning to the day. Used once per showing; works in panel mode only. Relies on EmotionCtrl.
#pragma once
#include "脚本/UI/GameButton.h"

class ExitNight : public GameButton {
    MW_BEHAVIOUR(ExitNight)
public:
    bool isNight = false;

    void Describe(Fields& f) override;

protected:
    bool Accepts(const std::string& tag) const override;
    /// The area goes off at once, so that a pointer re-entering during the press cannot click twice.
    void BeginClick() override;
    Sequence Steps() override;
};
