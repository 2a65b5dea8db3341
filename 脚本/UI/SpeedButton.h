// One of the settings panel's game speed buttons (1×, 2×, 3×): a click sets the speed at
// once, pause or not, and the button of the speed in force shows lit. Relies on Time.
#pragma once
#include "脚本/UI/GameButton.h"

class SpeedButton : public GameButton {
    MW_BEHAVIOUR(SpeedButton)
public:
    int speed = 1;

    void Describe(Fields& f) override;
    void Update() override;

    /// The next speed after `speed`: 1, 2, 3, then 1 again (the Tab key).
    static int Next(int speed);

protected:
    bool Accepts(const std::string& tag) const override;
    void BeginClick() override;
};
