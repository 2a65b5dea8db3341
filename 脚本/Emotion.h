// One emotion standing on a ground tile: health (its hit points and most of its damage),
// lock, death damage, heart bullets, hits, gains, death and the hover card. What sets the
// kinds apart lives in EmotionKind; the controllers it reads are reached through Instance.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "脚本/GameTypes.h"

class EmotionKind;
class Ground;

class Emotion : public Behaviour {
    MW_BEHAVIOUR(Emotion)
public:
    Ref<Entity> emotionShow;  ///< information card shown while hovered
    emotionType emoType = emotionType::happy;
    int emoNum = 0;
    bool isNagtive = false;
    Ref<Entity> ground;
    int health = 0;
    bool isDeath = false;
    float cd = 0;  ///< hover delay, seconds
    int lockTime = 0;
    int deathDamage = 0;
    Ref<Entity> _deathBone;
    Ref<Entity> _lock;
    bool isQ = false;
    bool isHurt = false;
    bool isInNoTarget = false;
    Ref<Entity> _emoShow;

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerStay(Entity& other) override;
    void OnTriggerExit(Entity& other) override;
    void OnDestroy() override;
    /// Takes the hover card away and the emotion back to its size.
    void EndHover();

    // --- operations ---
    /// A hit with its shake, sound and floating number; `isEat` names a negative one's defeat.
    void Hurt(int damage, bool isEat);
    /// A heart bullet at the first proud emotion, else at a random positive one.
    void AngryHurt(int damage);
    void HurtBullet(Ref<Entity> target, int damage);
    /// Gains health; with the super-proud bonus, a proud emotion's death damage grows as much.
    void AddBuff(int _health);
    /// Adds to the damage fired at every negative emotion on death, with its marker.
    void GetDeathDamage(int damage);
    /// Fires the death damage at every negative emotion, unless locked.
    void DeathDamage();
    /// Locks for `time` more enemy phases, with the lock marker.
    void LockEmotion(int time);
    /// The "locked up" text and its sound.
    void LockText();
    /// A heart bullet at the player, who loses this kind's player damage.
    void HurtPlayer();
    /// Places `emo` on a random free tile, flying in from this emotion.
    void InsEmo(Ref<Entity> emo);
    /// A squash and stretch, one at a time.
    void QScaleChange();
    /// Acts by kind after the caller's step; a dead emotion does nothing, a locked one shakes.
    /// Virtual so that test fixtures can record when they are told to act.
    virtual void emoEffect();
    /// The burst shots of an excited emotion, keeping it on the field.
    void FreeExcited();
    /// A fear emotion that survived a hit escapes to a free neighbour, or dissipates.
    void fearChangePos();

    // --- sequences ---
    Sequence _Hurt(int damage, bool isEat);
    Sequence _HurtBullet(Ref<Entity> target, int damage);
    Sequence _HurtPlayer();
    Sequence _QScaleChange();
    Sequence NoTarget();
    Sequence ScaleChangeObj(Ref<Entity> obj, float scale);

    // --- shared by the kinds ---
    const EmotionKind& Kind() const;
    Ground* Tile() const;
    Entity* Body() const;   ///< child 0: sprite, animator, flash material
    Entity* Plate() const;  ///< child 1: the health plate
    Text* Label() const;    ///< the health label on the plate
    /// Moves to the first free neighbour in tile order; false when there is none.
    bool MoveToFreeNeighbour();
    /// A floating text at this emotion from its side's template (negative or positive).
    void SideText(const std::string& text);
    /// The first proud emotion of posEmoList, else a random entry (maybe empty).
    static Ref<Entity> ProudOrRandomTarget();
    /// Breaks the lock marker: it grows, fades and is destroyed after 1 s.
    void BreakLock();

private:
    void Die();
    Text* m_label = nullptr;  // cached at Start for the frame step
};
