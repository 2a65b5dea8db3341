// A button of the game scene that returns to the main menu through the fade screen
// (`isExit`, taking its `uiPanel` away at once), or closes a panel (`uiPanel`). Works in play
// and in panel mode.
#pragma once
#include "脚本/UI/GameButton.h"

class ExitGame : public GameButton {
    MW_BEHAVIOUR(ExitGame)
public:
    bool isExit = false;
    Ref<Entity> uiPanel;  ///< may be empty

    void Describe(Fields& f) override;

protected:
    bool Accepts(const std::string& tag) const override;
    Sequence Steps() override;
};
