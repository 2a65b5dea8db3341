// The emotions on the grid (the positive and the negative list, swept of destroyed entries
// each frame) and the passage from one day to the next: sleep time, night, morning, the new
// deck and the death panel. Relies on PlayerCtrl, RoundCtrl, CardCtrl, MouseCtrl and Music.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Sprite.h"

class EmotionCtrl : public Behaviour {
    MW_BEHAVIOUR(EmotionCtrl)
public:
    Ref<Entity> anixousShadow;  ///< shown when the anxious emotion dies
    Ref<Entity> sleepTimeUI;
    Ref<Entity> sleepPanel;  ///< the night and morning panel
    Ref<Entity> hurtPanel;
    Sprite nightImage;
    Sprite dayImage;
    std::vector<Ref<Entity>> posEmoList;
    std::vector<Ref<Entity>> nagEmoList;
    std::vector<Ref<Entity>> dayChooseCard;  ///< the morning's offered cards
    /// From the day start until the offer is parked in the deck: the offer takes no clicks,
    /// no hover and no swap's growing any more.
    bool offerFading = false;

    MW_INSTANCE(EmotionCtrl)
    void Describe(Fields& f) override;
    /// Sweeps the lists and shows the morning's determination.
    void Update() override;

    /// Sleep time after the tenth turn: the hits on the player, the cleared grid, the night.
    void SleepTime();
    /// Reveals the over-night button once the night's card is composed.
    void InsOverNightBtn();
    /// From the night to the morning and its offer of twelve cards.
    void SwitchNight();
    /// From the morning to the next day, with the rebuilt deck.
    void SwitchDay();
    Sequence DeathPanel();

    Sequence _SleepTime();
    Sequence _InsOverNightBtn();
    Sequence _SwitchNight();
    Sequence _SwitchDay();

private:
    /// Shows one of the panel's hidden buttons (children 2 and 3) with a pulse.
    Sequence RevealButton(Ref<Entity> button);
    /// The offered cards and the composed ones become the deck; the night's leftovers go.
    void RebuildDeck();
    /// A title of the panel fades in and pulses to its resting scale over 0.3 s.
    void PulseTitle(Entity& title);
    Entity* MorningScreen() const;
    Entity* CompositionArea() const;
};
