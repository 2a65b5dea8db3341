// The tutorial panel's start button: closes the panel and starts the first day. Works in
// panel mode only. Relies on RoundCtrl (the panel, the first day) and MouseCtrl.
#pragma once
#include "脚本/UI/GameButton.h"

class StartGame : public GameButton {
    MW_BEHAVIOUR(StartGame)
protected:
    bool Accepts(const std::string& tag) const override;
    Sequence Steps() override;
};
