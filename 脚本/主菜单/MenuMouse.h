// The main menu's pointer: fades the menu in, pops in the background pieces, and follows the
// mouse, or the finger while it is down (parked far off screen when it lifts). Its `isLoad`
// stops every menu button once one has been clicked.
#pragma once
#include "platform/Behaviour.h"

class MenuMouse : public Behaviour {
    MW_BEHAVIOUR(MenuMouse)
public:
    bool isMobile = false;
    Ref<Entity> UIParticle;
    Ref<Entity> background;  ///< its children are the pieces that pop in
    bool isFollow = false;
    bool isLoad = false;  ///< a menu button has been clicked

    MW_INSTANCE(MenuMouse)
    /// Where the pointer waits while no finger is down.
    static constexpr Vec3 parkedPosition{200, 200, 0};

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    /// A burst of the menu's particle at `position`, gone after 1 s.
    void Burst(Vec3 position) const;

private:
    Sequence EmoShow();
};
