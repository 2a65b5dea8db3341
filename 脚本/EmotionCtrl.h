// The emotions on the grid (the positive and the negative list, swept of destroyed entries
// each frame) and the passage from one day to the next: sleep time, night, morning.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Sprite.h"

class EmotionCtrl : public Behaviour {
    MW_BEHAVIOUR(EmotionCtrl)
public:
    Ref<Entity> anixousShadow;  ///< shown when the anxious emotion dies
    Ref<Entity> sleepTimeUI;
    Ref<Entity> sleepPanel;
    Ref<Entity> hurtPanel;
    Sprite nightImage;
    Sprite dayImage;
    std::vector<Ref<Entity>> posEmoList;
    std::vector<Ref<Entity>> nagEmoList;
    std::vector<Ref<Entity>> dayChooseCard;

    static EmotionCtrl* Instance();
    void Describe(Fields& f) override;
    void Update() override;

    /// Sleep time after the tenth turn: the hits on the player, the cleared grid, the night.
    void SleepTime();
    void InsOverNightBtn();
    void SwitchNight();
    void SwitchDay();
    Sequence DeathPanel();
};
