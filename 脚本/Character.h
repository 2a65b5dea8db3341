// A companion standing in one of the two character slots: applies its one lasting bonus
// (effect 1 to 9, by characterNum) when it is made, and shows its detail card while the
// pointer rests on it in play mode. Relies on PlayerCtrl, CardCtrl and Music.
#pragma once
#include "platform/Behaviour.h"

class Character : public Behaviour {
    MW_BEHAVIOUR(Character)
public:
    bool isOn = false;
    Ref<Entity> emotionShow;  ///< the detail card template (a CharacterShow)
    int characterNum = 0;     ///< which effect, 1 to 9
    Ref<Entity> _emoShow;     ///< the detail card shown now

    void Describe(Fields& f) override;
    /// Schedules the bonus of characterNum for this frame's delayed calls.
    void Awake() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    void Effect1();
    void Effect2();
    void Effect3();
    void Effect4();
    void Effect5();
    void Effect6();
    void Effect7();
    void Effect8();
    void Effect9();

    /// A clone of `characterTemplate` flying from `from` into the first free slot of
    /// CardCtrl.characterBox; none when both slots are taken.
    static Entity* Join(Entity& characterTemplate, Vec3 from);

private:
    /// Runs Effect<n>; a number without an effect runs nothing.
    void RunEffect(int n);
};
