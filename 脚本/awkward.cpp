/*
 * Shakes when there is no positive emotion, else leaves the shots to ShootEveryPositive.
 */
#include "脚本/awkward.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"

void awkward::Act(Emotion& self) const {
    if (EmotionCtrl::Instance()->posEmoList.empty()) {
        Shake(self);
        return;
    }
    self.QScaleChange();
    ShootEveryPositive(self, 1);
}
