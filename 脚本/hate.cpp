/*
 * Adds a lock of 1 at the start and takes 1 off at death, each time over the positive list as it
 * then stands.
 */
#include "脚本/hate.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"

void hate::OnStart(Emotion&) const {
    ForEach(EmotionCtrl::Instance()->posEmoList, [](Emotion& other) {
        if (!other.isDeath) other.LockEmotion(1);
    });
}

void hate::OnDeath(Emotion&, bool) const {
    ForEach(EmotionCtrl::Instance()->posEmoList, [](Emotion& other) {
        // Unlocked ones are skipped, so 0 is not lowered to -1.
        if (other.lockTime <= 0) return;
        if (other._lock) other.StartSequence(other.ScaleChangeObj(other._lock, 2));
        other.lockTime -= 1;
    });
}
