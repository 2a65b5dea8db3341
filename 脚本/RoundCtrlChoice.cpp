// The card-driven positive attack and the outcome of the answered desk event.
#include "脚本/RoundCtrl.h"

void RoundCtrl::PosAttack() {
    StartSequence(_PosAttack());
}

Sequence RoundCtrl::_PosAttack() {
    co_return;
}

Sequence RoundCtrl::ChooseTrigger() {
    canStart = true;
    isChoose = false;
    co_return;
}

void RoundCtrl::InsRandomCharacter() {}
