// The game speed on screen ("2×", "3×") while it is not normal; hidden at normal speed.
// Its entity carries a group and a text child. Relies on Time.
#pragma once
#include "platform/Behaviour.h"

class SpeedBadge : public Behaviour {
    MW_BEHAVIOUR(SpeedBadge)
public:
    void Update() override;
};
