/*
 * Only an unlocked death by day hands out the AddBuff(2); a locked one shakes instead.
 */
#include "脚本/guilty.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"

void guilty::OnDeath(Emotion& self, bool byDay) const {
    if (!byDay) return;
    if (self.lockTime > 0) {
        Shake(self);
        self.LockText();
        return;
    }
    ForEach(EmotionCtrl::Instance()->nagEmoList, [](Emotion& other) { other.AddBuff(2); });
}
