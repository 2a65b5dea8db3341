// Placing emotions on random free tiles of the grid, and the pulse sequences of the turn flow.
#include "脚本/RoundCtrl.h"

#include "platform/Tween.h"
#include "脚本/AttackSense.h"
#include "脚本/Emotion.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HandManager.h"
#include "脚本/HurtNumber.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/Pulse.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
constexpr Vec3 kDesk{6, 1.5f, 0};
}

Ref<Entity> RoundCtrl::RandomInsEmotion(Ref<Entity> emo) {
    if (!emo || GroundCtrl::IsCrowded()) return {};
    Ground* tile = GroundCtrl::Instance()->DrawFreeTile();
    if (!tile) return {};
    AttackSense::Instance()->CameraShake(0.12f, 0.08f);
    Music::Instance()->music[2]->Play();
    Entity& clone = GroundCtrl::Place(*emo, *tile, true)->entity();
    TweenScale(clone, clone.localScale, 0.5f).From(0);
    auto* player = PlayerCtrl::Instance();
    if (isEmoDraw) {
        HandManager::Instance()->DrawCard(1);
        HurtNumber::Float(*player->addNumber, clone.position(), Localised("DRAW！", "抽！"));
    }
    Destroy(Instantiate(*player->emoParticle, clone.position()), 1);
    StartSequence(extraBuff(clone.ref()));
    return clone.ref();
}

void RoundCtrl::InsEmo(Ref<Entity> emo) {
    if (emo) GroundCtrl::Instance()->FlyIn(*emo, kDesk);
}

Sequence RoundCtrl::ScaleChangeObj(Ref<Entity> obj, float scale) { return PulseScale(obj, scale, 0.2f); }

Sequence RoundCtrl::ScaleChangeObjFast(Ref<Entity> obj, float scale) { return PulseScale(obj, scale, 0.15f); }

Sequence RoundCtrl::extraBuff(Ref<Entity> _emo) {
    if (!PlayerCtrl::Instance()->haveAddBuff) co_return;
    co_await Wait(0.5);
    if (_emo) _emo->Get<Emotion>()->AddBuff(2);
}
