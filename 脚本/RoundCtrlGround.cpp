// Placing emotions on random free tiles of the grid, and the pulse sequences of the turn flow.
#include "脚本/RoundCtrl.h"

#include "脚本/GroundCtrl.h"
#include "脚本/Pulse.h"

namespace {
constexpr Vec3 kDesk{6, 1.5f, 0};
}

Ref<Entity> RoundCtrl::RandomInsEmotion(Ref<Entity> emo) {
    Entity* clone = emo ? GroundCtrl::ArriveAtRandom(*emo) : nullptr;
    if (!clone) return {};
    StartSequence(extraBuff(clone->ref()));
    return clone->ref();
}

void RoundCtrl::InsEmo(Ref<Entity> emo) {
    if (emo) GroundCtrl::Instance()->FlyIn(*emo, kDesk);
}

Sequence RoundCtrl::ScaleChangeObj(Ref<Entity> obj, float scale) { return PulseScale(obj, scale, 0.2f); }

Sequence RoundCtrl::ScaleChangeObjFast(Ref<Entity> obj, float scale) { return PulseScale(obj, scale, 0.15f); }

Sequence RoundCtrl::extraBuff(Ref<Entity> _emo) { return GroundCtrl::ArrivalBuff(_emo); }
