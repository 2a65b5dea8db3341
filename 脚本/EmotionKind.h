// What sets the fifteen kinds of emotion apart: how each acts when told to, and how it reacts
// to its start, its hits and its death. Kinds are stateless; one shared object per kind, found
// by `emotionType`. The helpers below are the walks over the lists that several kinds share.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Ref.h"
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
    /// The emotion standing on a tile (dead or alive), or nullptr.
    static Emotion* StandingOn(const Ground& tile);
    /// Every entry of a list that is still there, first to last, re-reading the size.
    static void ForEach(std::vector<Ref<Entity>>& list, const std::function<void(Emotion&)>& fn);
    /// `HurtBullet`(entry, damage) at every entry of posEmoList, first to last.
    static void ShootEveryPositive(Emotion& self, int damage);
    /// The shake of an emotion that finds nothing to act on.
    static void Shake(Emotion& self);
};
