// The enemy phase between the player's turns, and the decision of what comes next. The
// walks go by index from the end and read the lists afresh at every step, because emotions
// leave them when they die during a wait.
#include "脚本/PanelMode.h"
#include "脚本/RoundCtrl.h"

#include "platform/Scene.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/EmotionWalk.h"
#include "脚本/HurtNumber.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/事件/EventCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
// The negative types that act in the first negative walk. Anxious ones have a walk of their own
// with a longer wait, and other types are passed over by both.
bool ActsEveryPhase(emotionType type) {
    return type == emotionType::sad || type == emotionType::awkward || type == emotionType::loneliness ||
           type == emotionType::exhaustion;
}
}  // namespace

// Runs the positive emotions, then the negative ones, then counts down the locks and picks what
// follows. turnNum is still that of the turn just ended, or 0 when a day opens. Where an event or
// sleep time follows, StartTurn is not called here.
Sequence RoundCtrl::EnemyTurn() {
    for (int pass = 0; pass <= extraAttackNum; ++pass) {
        for (int i = LastIndex(EmotionCtrl::Instance()->posEmoList); i >= 0; --i) {
            Emotion* emo = EmotionAt(EmotionCtrl::Instance()->posEmoList, i);
            // An emotion without a ground sits this phase out; _PosAttack makes no such demand.
            if (!emo || !emo->ground) continue;
            if (pass > 0)
                HurtNumber::Float(*PlayerCtrl::Instance()->addNumber, emo->entity().position(),
                                  Localised("AGAIN！", "再来一次！"));
            emo->emoEffect();
            co_await Wait{0.5};
        }
    }
    co_await Wait{0.5};

    for (int i = LastIndex(EmotionCtrl::Instance()->nagEmoList); i >= 0; --i) {
        Emotion* emo = EmotionAt(EmotionCtrl::Instance()->nagEmoList, i);
        if (!emo || !ActsEveryPhase(emo->emoType)) continue;
        emo->emoEffect();
        co_await Wait{0.5};
    }

    for (int i = LastIndex(EmotionCtrl::Instance()->nagEmoList); i >= 0; --i) {
        Emotion* emo = EmotionAt(EmotionCtrl::Instance()->nagEmoList, i);
        // Anxious emotions rest after the tenth turn, the one that leads into sleep time below.
        if (!emo || emo->emoType != emotionType::anxious || turnNum == 10) continue;
        emo->emoEffect();
        co_await Wait{1.2};
    }

    for (auto* list : {&EmotionCtrl::Instance()->nagEmoList, &EmotionCtrl::Instance()->posEmoList}) {
        // Nothing waits inside this walk, so it can go forward through the list.
        for (int i = 0; i <= LastIndex(*list); ++i) {
            Emotion* emo = EmotionAt(*list, i);
            if (!emo || emo->lockTime <= 0) continue;
            if (emo->_lock) StartSequence(ScaleChangeObj(emo->_lock, 2));
            // A lockTime of 2 becomes 1 in this phase and 0 in the next; from then on the emotion
            // is passed over here.
            emo->lockTime--;
        }
    }

    if (turnNum != 0) {
        co_await Wait{0.5};
    } else {
        // Opening a day takes 1.5 s in all instead of 0.5 s, which leaves time for the weekday
        // banner.
        ShowDay();
        co_await Wait{1};
        co_await Wait{0.5};
    }

    EmotionCtrl* emotions = EmotionCtrl::Instance();
    // The test for 0 is needed because 0 % 10 is also 0: without it the opening of a day would go
    // straight to sleep time.
    if (turnNum != 0 && turnNum % 10 == 0) {
        emotions->SleepTime();
        isNight = true;
        SetPanelMode(true);
    } else if (dayNum == 5) {
        // On day 5 an event comes only at the opening. Turns 1 to 9 lead directly to the next
        // turn, without a look at the number of emotions or at insList1.
        if (turnNum == 0) {
            EventCtrl::Instance()->InsEvent(false, true);
            SetPanelMode(true);
        } else {
            StartTurn();
        }
    } else if (emotions->posEmoList.size() + emotions->nagEmoList.size() >= 24) {
        // Both lists count together, so 14 positive and 10 negative emotions are enough. This goes
        // ahead of insList1, whose entries stay queued for a later phase.
        EventCtrl::Instance()->InsEvent(true, false);
        SetPanelMode(true);
    } else if (!insList1.empty()) {
        for (size_t k = 0; k < insList1.size(); ++k) {
            StartSequence(ScaleChangeObjFast(desk, 0.9f));
            InsEmo(insList1[k]);
            Music::Play(Sound::DayPlace);
            co_await Wait{0.3};
        }
        co_await Wait{0.5};
        // Emptied before the next turn, or the next enemy phase could place the same emotions
        // again.
        insList1.clear();
        StartTurn();
    } else {
        EventCtrl::Instance()->InsEvent(false, false);
        SetPanelMode(true);
    }
}
