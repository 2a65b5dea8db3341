#include "脚本/EmotionCtrl.h"

#include "platform/Scene.h"

EmotionCtrl* EmotionCtrl::Instance() {
    static Ref<EmotionCtrl> s_instance;
    return FindInstance(s_instance);
}

void EmotionCtrl::Describe(Fields& f) {
    f("anixousShadow", anixousShadow);
    f("sleepTimeUI", sleepTimeUI);
    f("sleepPanel", sleepPanel);
    f("hurtPanel", hurtPanel);
    f("nightImage", nightImage.id);
    f("dayImage", dayImage.id);
    f("posEmoList", posEmoList);
    f("nagEmoList", nagEmoList);
    f("dayChooseCard", dayChooseCard);
}

namespace {
void SweepDestroyed(std::vector<Ref<Entity>>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (!list[i]) list.erase(list.begin() + i);
}
}  // namespace

void EmotionCtrl::Update() {
    SweepDestroyed(posEmoList);
    SweepDestroyed(nagEmoList);
}

void EmotionCtrl::SleepTime() {}

void EmotionCtrl::InsOverNightBtn() {}

void EmotionCtrl::SwitchNight() {}

void EmotionCtrl::SwitchDay() {}

Sequence EmotionCtrl::DeathPanel() {
    co_return;
}
