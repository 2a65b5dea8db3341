// One ground tile of the playing field: its grid coordinates and the emotion standing on it.
// A tile has no behaviour of its own; emotions and placements read and write its fields.
#pragma once
#include "platform/Behaviour.h"

class Ground : public Behaviour {
    MW_BEHAVIOUR(Ground)
public:
    Vec2 groundPos{};
    Ref<Entity> emotion;
    bool isCheck = false;  ///< highlighted as the target of the card being aimed

    void Describe(Fields& f) override;

    /// Free while no living entity stands on it (a dead emotion holds it until destroyed).
    bool IsFree() const { return !emotion; }
    /// Within one step in x and in y (the tile itself included).
    bool IsNeighbour(const Ground& other) const;
};
