// The settings panel holds the game still: game time stands while the panel shows (scale
// above 0), from its opening to the end of its closing, and goes on where it stood. The panel
// and what is on it run in the pause. Relies on Time.
#pragma once
#include "platform/Behaviour.h"

class PausePanel : public Behaviour {
    MW_BEHAVIOUR(PausePanel)
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
