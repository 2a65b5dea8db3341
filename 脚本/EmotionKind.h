// What sets the fifteen kinds of emotion apart: how each acts when told to, and how it reacts
// to its start, its hits and its death. Kinds are stateless; one shared object per kind, found
// by `emotionType`. The helpers here are the walks over the grid and the lists they share.
#pragma once
#include <functional>
#include <string>

#include "脚本/GameTypes.h"

class Emotion;
class Entity;
class Ground;

class EmotionKind {
public:
    virtual ~EmotionKind() = default;
    static const EmotionKind& Of(emotionType type);

    /// The kind's behaviour when told to act.
    virtual void Act(Emotion&) const {}
    virtual void OnStart(Emotion&) const {}
    /// After a hit has lowered the health.
    virtual void OnHurt(Emotion&, int /*damage*/) const {}
    /// At the death, after the death damage; `byDay` is false at night.
    virtual void OnDeath(Emotion&, bool /*byDay*/) const {}
    /// The dead emotion leaves: it shrinks to 0 over 0.8 s and is destroyed after 1 s.
    virtual void Leave(Emotion&) const;
    /// What the health label shows.
    virtual std::string Label(const Emotion&) const;
    /// What a hit of this emotion takes from the player at sleep time.
    virtual int PlayerDamage(const Emotion&) const;

protected:
    /// Tiles of groundList that neighbour `self`'s tile, in tile order or reversed.
    static void ForNeighbours(const Emotion& self, bool lastFirst, const std::function<void(Ground&)>& fn);
    /// The living emotion standing on a tile, or nullptr.
    static Emotion* LivingOn(const Ground& tile);
    /// `HurtBullet`(entry, damage) at every entry of posEmoList, first to last.
    static void ShootEveryPositive(Emotion& self, int damage);
};
