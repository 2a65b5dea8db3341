// The card pools, the record cards of desk events and the choice screens.
#pragma once
#include <vector>

#include "platform/Behaviour.h"

class CardCtrl : public Behaviour {
    MW_BEHAVIOUR(CardCtrl)
public:
    std::vector<Ref<Entity>> startCard;  ///< the starting deck

    static CardCtrl* Instance();
    void Describe(Fields& f) override;
};
