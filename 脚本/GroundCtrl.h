// The list of ground tiles in child order, and the placement rules of the grid: the limit of
// listed emotions, the free-tile draw and the placing of a clone on a tile.
#pragma once
#include <functional>
#include <vector>

#include "platform/Behaviour.h"

class Emotion;
class Ground;

class GroundCtrl : public Behaviour {
    MW_BEHAVIOUR(GroundCtrl)
public:
    std::vector<Ref<Entity>> groundList;

    MW_INSTANCE(GroundCtrl)
    void Describe(Fields& f) override;
    void Start() override;

    /// The grid's limit: with more than 23 emotions listed, random placements are refused.
    static bool IsCrowded();
    /// A tile drawn uniformly among the free ones, or nullptr (after logging "地块已满！")
    /// when every tile is taken.
    Ground* DrawFreeTile() const;
    /// Clones `emo` at `tile`, unrotated, with "show" on its body; the clone and the tile name
    /// each other and the clone enters its list (at the front or the back).
    static Emotion* Place(Entity& emo, Ground& tile, bool atFront);
    /// Places `emo` on a random free tile, flying from `from`, with 2 × dayNum − 2 more health
    /// (the placement of desk events and of the anxious emotion). nullptr when refused.
    Emotion* FlyIn(Entity& emo, Vec3 from);
    /// Places `emo` on `tile` with the arrival of a card's or a random placement: camera shake,
    /// sound 2, scale-in, the card that isEmoDraw draws, the particle; first in its list.
    static Entity& Arrive(Entity& emo, Ground& tile);
    /// Arrive on a random free tile; nullptr when the grid is crowded (silently) or full (logged).
    static Entity* ArriveAtRandom(Entity& emo);
    /// The gain of haveAddBuff for an arrived emotion: 2 health after 0.5 s, unless it is gone.
    static Sequence ArrivalBuff(Ref<Entity> emo);
    /// The first neighbour of `of` in tile order (or from the last tile when `lastFirst`) for
    /// which `pick` is true, or nullptr. `pick` may act on each tile and return false to go on.
    Ground* FirstNeighbour(const Ground& of, bool lastFirst, const std::function<bool(Ground&)>& pick) const;
};
