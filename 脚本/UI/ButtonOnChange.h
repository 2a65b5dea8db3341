// The deck view's close button: removes the shown cards, returns the pointer to play mode and
// fades the panel out. Works in panel mode only. Relies on PlayerCtrl (the shown cards) and MouseCtrl.
#pragma once
#include "脚本/UI/GameButton.h"

class ButtonOnChange : public GameButton {
    MW_BEHAVIOUR(ButtonOnChange)
protected:
    bool Accepts(const std::string& tag) const override;
    void EnterEffect() override {}  ///< grows only: no particle, no sound
    void BeginClick() override;
};
