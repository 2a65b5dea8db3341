/*
 * Each frame this drops destroyed entries from the two emotion lists and rewrites the morning's
 * determination text; the public calls only start the day-change sequences. Those sequences spread
 * over many frames while the sweep goes on, so an index into either list can shift or run past the
 * end between two waits.
 */
#include "脚本/EmotionCtrl.h"

#include <string>

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/ChildParts.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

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
// Goes from the back, so an erase moves only entries that were already checked.
void SweepDestroyed(std::vector<Ref<Entity>>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (!list[i]) list.erase(list.begin() + i);
}
}  // namespace

void EmotionCtrl::Update() {
    SweepDestroyed(posEmoList);
    SweepDestroyed(nagEmoList);
    // Scenes without the night panel (the small test fields) have no text to show.
    if (!sleepPanel) return;
    const PlayerCtrl* player = PlayerCtrl::Instance();
    ChildOf(*MorningScreen(), MorningPart::determination)->Get<Text>()->text =
        Localised("Determination ", "决心：") + std::to_string(player->determination) + "/" +
        std::to_string(player->fullDetermination);
}

Entity* EmotionCtrl::MorningScreen() const { return ChildOf(*sleepPanel, SleepPart::morning); }

Entity* EmotionCtrl::CompositionArea() const { return ChildOf(*sleepPanel, SleepPart::composition); }

// The growth to 25 ends at 0.15 s, when the delayed call settles the title at 22.5. It is held as
// a Ref because it may be gone by then.
void EmotionCtrl::PulseTitle(Entity& title) {
    TweenAlpha(title, 1, 0.3f);
    TweenScale(title, 25, 0.15f);
    Ref<Entity> pulsed = title.ref();
    Invoke(
        [pulsed] {
            if (pulsed) TweenScale(*pulsed, 22.5f, 0.15f);
        },
        0.15f);
}

void EmotionCtrl::SleepTime() { StartSequence(_SleepTime()); }

void EmotionCtrl::InsOverNightBtn() { StartSequence(_InsOverNightBtn()); }

void EmotionCtrl::SwitchNight() { StartSequence(_SwitchNight()); }

void EmotionCtrl::SwitchDay() { StartSequence(_SwitchDay()); }
