// The settings button of the playing field: opens its panel (placed at scale 0) with a small
// overshoot. Works in play mode only; opening the panel leaves the pointer's mode as it is.
#pragma once
#include "脚本/UI/GameButton.h"

class OpenSetting : public GameButton {
    MW_BEHAVIOUR(OpenSetting)
public:
    Ref<Entity> uiPanel;  ///< may be empty

    void Describe(Fields& f) override;

protected:
    bool Accepts(const std::string& tag) const override;
    void EnterEffect() override {}  ///< grows only: no particle, no sound
    Sequence Steps() override;
};
