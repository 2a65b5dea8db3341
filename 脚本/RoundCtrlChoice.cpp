// The card-driven positive attack and the outcome of the answered desk event.
#include "脚本/RoundCtrl.h"

#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/HurtNumber.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

void RoundCtrl::PosAttack() {
    StartSequence(_PosAttack());
}

Sequence RoundCtrl::_PosAttack() {
    for (int pass = 0; pass <= extraAttackNum; ++pass) {
        const int count = static_cast<int>(EmotionCtrl::Instance()->posEmoList.size());
        for (int i = count - 1; i >= 0; --i) {
            // Emotions die during the waits: the list is read again at every step.
            auto& list = EmotionCtrl::Instance()->posEmoList;
            if (i >= static_cast<int>(list.size()) || !list[i]) continue;
            Emotion& emotion = *list[i]->Get<Emotion>();
            if (pass > 0)
                HurtNumber::Float(*PlayerCtrl::Instance()->addNumber, emotion.entity().position(),
                                  Localised("AGAIN！", "再来一次！"));
            emotion.emoEffect();
            emotion.DeathDamage();
            co_await Wait(0.5);
        }
    }
}

Sequence RoundCtrl::ChooseTrigger() {
    canStart = true;
    isChoose = false;
    co_return;
}

void RoundCtrl::InsRandomCharacter() {}
