/*
 * Shakes when the positive list is empty; otherwise the target is still checked, since the choice
 * may come back empty.
 */
#include "脚本/sad.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"

void sad::Act(Emotion& self) const {
    if (EmotionCtrl::Instance()->posEmoList.empty()) {
        Shake(self);
        return;
    }
    self.QScaleChange();
    if (Ref<Entity> target = Emotion::ProudOrRandomTarget()) self.HurtBullet(target, self.health);
}
