// Placing emotions on the ground grid, and the pulse sequences of the turn flow.
#include "脚本/RoundCtrl.h"

Ref<Entity> RoundCtrl::RandomInsEmotion(Ref<Entity>) {
    return {};
}

void RoundCtrl::InsEmo(Ref<Entity>) {}

Sequence RoundCtrl::ScaleChangeObj(Ref<Entity>, float) {
    co_return;
}

Sequence RoundCtrl::ScaleChangeObjFast(Ref<Entity>, float) {
    co_return;
}

Sequence RoundCtrl::extraBuff(Ref<Entity>) {
    co_return;
}
