/*
 * Answers a hit with AngryHurt only when positive emotions exist and it is unlocked; otherwise it
 * shakes.
 */
#include "脚本/angry.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"

void angry::OnHurt(Emotion& self, int damage) const {
    if (EmotionCtrl::Instance()->posEmoList.empty()) {
        Shake(self);
    } else if (self.lockTime <= 0) {
        self.AngryHurt(damage);
    } else {
        Shake(self);
        self.LockText();
    }
}
