// The fade screen over a whole scene: it covers every change of scene, opens the game scene and
// holds the game's two end pictures. The scene builders put it on their fade screen entity.
#pragma once
#include "platform/Behaviour.h"

class SceneFade : public Behaviour {
    MW_BEHAVIOUR(SceneFade)
public:
    Ref<Entity> ending;  ///< the ending's picture; empty in the main menu
    Ref<Entity> death;   ///< the death panel's picture; empty in the main menu

    MW_INSTANCE(SceneFade)
    void Describe(Fields& f) override;

    /// Tweens the screen's alpha to `alpha` over `seconds`; it blocks the pointer unless it
    /// fades to clear.
    void FadeTo(float alpha, float seconds);
    /// The last steps of the game, for its owner to start: `picture` fades in over 4 s while it
    /// grows to 1.2 over 6 s; 7 s later it fades out over 0.5 s, and then the main menu loads.
    static Sequence ShowEndPicture(Ref<Entity> picture);
};
