// A unit that stands on a tile and can walk up the grid, one row per step.
// Nothing in the game sets it moving; it is kept for scenes that do.
#pragma once
#include "platform/Behaviour.h"

class Enemy : public Behaviour {
    MW_BEHAVIOUR(Enemy)
public:
    Ref<Entity> ground;
    int health = 0;
    int speed = 0;  ///< steps per walk

    void Describe(Fields& f) override;
    void Move();
    /// Takes nothing: no hit reaches a walking unit.
    void Hurt();
    Sequence _Move(int distance);
};
