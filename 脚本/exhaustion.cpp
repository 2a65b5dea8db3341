/*
 * Sends AddBuff(1) through the whole negative list, without testing a lock here.
 */
#include "脚本/exhaustion.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"

void exhaustion::Act(Emotion&) const {
    ForEach(EmotionCtrl::Instance()->nagEmoList, [](Emotion& other) { other.AddBuff(1); });
}
