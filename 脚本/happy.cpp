/*
 * Act starts a sequence of one Shot, or two 0.15 s apart with haveSuperHappy.
 */
#include "脚本/happy.h"

#include "platform/Random.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/PlayerCtrl.h"

void happy::Act(Emotion& self) const { self.StartSequence(_happy(Ref<Emotion>(&self))); }

Sequence happy::_happy(Ref<Emotion> self) {
    Shot(*self);
    if (!PlayerCtrl::Instance()->haveSuperHappy) co_return;
    co_await Wait(0.15);
    // The emotion may have gone during the wait.
    if (!self) co_return;
    Shot(*self);
    co_await Wait(0.15);
}

void happy::Shot(Emotion& self) {
    auto& targets = EmotionCtrl::Instance()->nagEmoList;
    // Tested and drawn afresh for each shot, so the second may pick another target or only shake.
    if (targets.empty()) {
        Shake(self);
        return;
    }
    self.QScaleChange();
    self.HurtBullet(targets[Random::Range(0, static_cast<int>(targets.size()))], self.health);
}
