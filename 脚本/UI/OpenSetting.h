// A button that opens its panel (placed at scale 0) with a small overshoot: the settings
// button of the playing field, and the settings panel's main-menu button, whose panel asks
// first. Works in both pointer modes, so the settings open at every moment of the week, and
// is dimmed while it cannot be clicked: its panel is open already, something is drawn over
// it (the fade screen) or the game is over. Opening the panel leaves the pointer's mode as it is.
#pragma once
#include "脚本/UI/GameButton.h"

class OpenSetting : public GameButton {
    MW_BEHAVIOUR(OpenSetting)
public:
    Ref<Entity> uiPanel;  ///< may be empty

    void Describe(Fields& f) override;
    void Update() override;

protected:
    bool Accepts(const std::string& tag) const override;
    void EnterEffect() override {}  ///< grows only: no particle, no sound
    Sequence Steps() override;
    bool Ready() const override;

private:
    /// Not dimmed: its panel is closed, the game goes on and the fade screen is not over it.
    bool Shown() const;
};
