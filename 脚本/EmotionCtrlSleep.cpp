// Sleep time and the death panel: the negative emotions left at the end of the day hit the
// player, then either the game is lost or the grid is cleared and the night falls.
#include "platform/Components.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/CardCtrl.h"
#include "脚本/ChildParts.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/SceneFade.h"
#include "脚本/事件/ResultText.h"
#include "脚本/事件/SpriteAnim.h"

namespace {
void EmptyDesk() {
    Entity* desk = RoundCtrl::Instance()->desk.Get();
    Entity& picture = *ChildOf(*desk, EventPart::picture);
    picture.Get<SpriteRenderer>()->sprite = {};
    SpriteAnim& frames = *picture.Get<SpriteAnim>();
    frames.sprite1 = {};
    frames.sprite2 = {};
    desk->Get<ResultText>()->Clear();
}
}  // namespace

Sequence EmotionCtrl::_SleepTime() {
    if (PlayerCtrl::Instance()->isOver) co_return;
    Music::Play(Sound::SleepStart);
    Music::Stop(Sound::DayMusic);
    Music::Stop(Sound::FinalDayMusic);
    PlayerCtrl::Instance()->freeCard = false;
    Log::Info("睡觉时间");
    SetPanelMode(true);
    Entity* slot = PlayerCtrl::CardSlot();
    if (slot->childCount() > 0) Destroy(PreviewIn(*slot));
    TweenPositionY(*sleepTimeUI, sleepTimeUI->position().y - 1.5f, 1);
    TweenAlpha(*sleepTimeUI, 1, 0.2f);
    co_await Wait{1.5};

    TweenAlpha(*hurtPanel, 1, 0.3f);
    for (std::size_t i = 0; i < nagEmoList.size(); ++i) {
        if (!nagEmoList[i]) continue;
        nagEmoList[i]->Get<Emotion>()->HurtPlayer();
        co_await Wait{0.3};
    }
    TweenAlpha(*hurtPanel, 0, 0.3f);
    co_await Wait{0.1};
    // The last hit lands 0.4 s after it starts, in this very frame but after this step:
    // one more frame lets it count.
    co_await NextFrame{};
    if (PlayerCtrl::Instance()->health <= 0) {
        StartSequence(DeathPanel());
        co_return;
    }
    Music::Prepare(Sound::SleepMusic);
    co_await Wait{1};

    // Their deaths deal no damage: the night has begun.
    for (auto* list : {&posEmoList, &nagEmoList}) {
        std::vector<Ref<Entity>>& emotions = *list;
        for (int i = static_cast<int>(emotions.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(emotions.size()) || !emotions[i]) continue;
            Entity& emotion = *emotions[i];
            emotion.Get<Emotion>()->health = 0;
            Destroy(Instantiate(*PlayerCtrl::Instance()->hurtParticle, emotion.position()), 1);
            co_await Wait{0.1};
        }
    }
    co_await Wait{1.5};

    TweenPositionY(*sleepTimeUI, sleepTimeUI->position().y + 1.5f, 1);
    SceneFade::Instance()->FadeTo(1, 2);
    co_await Wait{2};

    Music::Play(Sound::SleepMusic);
    Music::Prepare(Sound::MorningMusic);
    EmptyDesk();
    sleepTimeUI->Get<Group>()->alpha = 0;
    sleepPanel->Get<Image>()->sprite = nightImage;
    sleepPanel->Get<Group>()->blocksRaycasts = true;
    sleepPanel->Get<Group>()->alpha = 1;
    co_await Wait{2};

    SceneFade::Instance()->FadeTo(0, 1.5f);
    co_await Wait{1};

    PulseTitle(*ChildOf(*CompositionArea(), CompositionPart::nightTitle));
    co_await Wait{0.15};
    co_await Wait{1};

    TweenAlpha(*ChildOf(*CompositionArea(), CompositionPart::heading), 1, 0.5f);
    CardCtrl::Instance()->InsCardChoose();
}

Sequence EmotionCtrl::DeathPanel() {
    PlayerCtrl::Instance()->isOver = true;
    Music::Prepare(Sound::DeathPanel);
    SceneFade::Instance()->FadeTo(1, 2);
    co_await Wait{3};
    Music::Play(Sound::DeathPanel);
    StartSequence(SceneFade::ShowEndPicture(SceneFade::Instance()->death));
}
