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

    // --- operations ---
    void Hurt(int damage, bool isEat);
    void AngryHurt(int damage);
    void HurtBullet(Ref<Entity> target, int damage);
    void AddBuff(int _health);
    void GetDeathDamage(int damage);
    void DeathDamage();
    void LockEmotion(int time);
    void LockText();
    void HurtPlayer();
    void InsEmo(Ref<Entity> emo);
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
    Entity* Body() const;         ///< child 0: sprite, animator, flash material
    Entity* Plate() const;        ///< child 1: the health plate
    Text* Label() const;          ///< the health label on the plate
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
