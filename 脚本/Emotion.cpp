/*
 * Runs one unit on the field through hits, gains, locks and moves to its death, leaving what
 * differs between kinds to the EmotionKind chosen by emoType. Hits lower health, and it is Update
 * that notices zero and calls Die. Effects spread over time run as sequences, which hold Refs and
 * test them after a wait, because units and bullets can vanish meanwhile. Units reach each other
 * through the two lists of EmotionCtrl and the links between unit and tile, and reach the player
 * through PlayerCtrl.
 */
#include "脚本/Emotion.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "脚本/AttackSense.h"
#include "脚本/ChildParts.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/EmotionKind.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HurtNumber.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/UI/GlossaryCtrl.h"
#include "脚本/Pulse.h"
#include "脚本/RoundCtrl.h"
#include "脚本/excited.h"
#include "脚本/本地化/LanguageCtrl.h"
#include "脚本/fear.h"

namespace {
/// "-3", "+2". Appended rather than concatenated: GCC 12 raises a false -Wrestrict on
/// `"-" + std::to_string(n)` in optimised builds.
std::string Signed(char sign, int value) {
    std::string text(1, sign);
    text += std::to_string(value);
    return text;
}
}  // namespace

void Emotion::Describe(Fields& f) {
    f("emotionShow", emotionShow);
    f("emoType", emoType);
    f("emoNum", emoNum);
    f("isNagtive", isNagtive);
    f("ground", ground);
    f("health", health);
    f("isDeath", isDeath);
    f("cd", cd);
    f("lockTime", lockTime);
    f("deathDamage", deathDamage);
    f("_deathBone", _deathBone);
    f("_lock", _lock);
    f("isQ", isQ);
    f("isHurt", isHurt);
    f("isInNoTarget", isInNoTarget);
    f("_emoShow", _emoShow);
}

void Emotion::Start() {
    m_label = Label();
    // Hover is refused until Update has counted this down, so a new unit shows no card for its
    // first 0.3 s.
    cd = 0.3f;
    Kind().OnStart(*this);
}

void Emotion::Update() {
    if (m_label) m_label->text = Kind().Label(*this);
    // The information card shows this emotion's health as its plate does, not its template's.
    Entity* badge = _emoShow ? ChildOf(*_emoShow, CardPart::badge) : nullptr;
    if (Entity* number = badge ? LabelOf(*badge) : nullptr) number->Get<Text>()->text = Kind().Label(*this);
    // A panel taking the pointer leaves no trigger exit behind, so the hover ends here too.
    if (_emoShow && !IsPlayPointer(MouseCtrl::Instance()->entity())) EndHover();
    if (Entity* info = _emoShow ? ChildOf(*_emoShow, CardPart::description) : nullptr)
        GlossaryCtrl::Hover(info->Get<Text>()->text, GlossaryCtrl::LineHeight(*info),
                            {GlossaryCtrl::Bounds(*_emoShow), GlossaryCtrl::Bounds(*Body())});
    if (cd > 0) cd -= Time::deltaTime();
    // isDeath lets Die run once, although health stays at 0 in later frames. Health is raised to 0
    // only after Die: a unit with 2 that takes 5 is at -3 while its death effects run, and its
    // label shows the clamped value from the next frame.
    if (health <= 0) {
        if (!isDeath) Die();
        if (health < 0) health = 0;
    }
    if (lockTime <= 0) {
        lockTime = 0;
        // BreakLock only starts the marker's fade, so the Ref is dropped here to keep the fade
        // from restarting each frame.
        if (_lock) {
            BreakLock();
            _lock = {};
        }
    }
    if (_lock)
        if (auto* count = LabelOf(*_lock)) count->Get<Text>()->text = std::to_string(lockTime);
}

void Emotion::Die() {
    isDeath = true;
    if (auto* area = entity().Get<TriggerArea>()) area->enabled = false;
    auto* lists = EmotionCtrl::Instance();
    // Leaving the list comes before the death effects, so that nothing they start can pick this
    // unit as a target from it.
    std::erase_if(isNagtive ? lists->nagEmoList : lists->posEmoList,
                  [&](const Ref<Entity>& entry) { return entry.id() == entity().id(); });
    // Only the marker goes; lockTime keeps its value, which DeathDamage still reads below.
    BreakLock();
    bool byDay = !RoundCtrl::Instance()->isNight;
    if (byDay) DeathDamage();
    Kind().OnDeath(*this, byDay);
    Kind().Leave(*this);
}

// --- hits ---

void Emotion::Hurt(int damage, bool isEat) { StartSequence(_Hurt(damage, isEat)); }

Sequence Emotion::_Hurt(int damage, bool isEat) {
    if (!ground) co_return;  // off the field (burst): hits no longer reach it
    AttackSense::Instance()->CameraShake(0.08f, 0.06f);
    health -= damage;
    Music::Play(Sound::Hurt);
    // Only a survivor moves away; a unit at 0 or less stays on its tile for Die.
    if (health > 0) fearChangePos();
    Kind().OnHurt(*this, damage);
    auto* player = PlayerCtrl::Instance();
    std::string text = Signed('-', damage);
    // A negative unit hit with isEat shows this word in place of the number; the damage is the
    // same.
    if (isNagtive && isEat) text = Localised("CONQUER！！", "征服！！");
    HurtNumber::Float(*(isNagtive ? player->nagHurtNumber : player->posHurtNumber), entity().position(), text);
    Destroy(Instantiate(*player->hurtParticle, entity().position()), 1);
    StartSequence(ScaleChangeObj(LabelOf(*Plate())->ref(), 0.6f));
    // The body is held by Ref because the unit may be destroyed during the wait before the flash
    // fades.
    Ref<Entity> body = Body()->ref();
    TweenMaterialFloat(*body, "_FlashAmount", 0.6f, 0.2f);
    co_await Wait(0.2);
    if (body) TweenMaterialFloat(*body, "_FlashAmount", 0, 0.25f);
}

void Emotion::AngryHurt(int damage) {
    if (health > 0) QScaleChange();
    // Without a positive unit on the field the target is empty, and only the squash animation
    // plays.
    Ref<Entity> target = ProudOrRandomTarget();
    if (target) HurtBullet(target, damage);
}

// The first living entry of kind proud draws the shot; only without one does chance decide. The
// empty list is ruled out first, since a random index needs at least one entry.
Ref<Entity> Emotion::ProudOrRandomTarget() {
    auto& list = EmotionCtrl::Instance()->posEmoList;
    for (auto& entry : list)
        if (entry && entry->Get<Emotion>()->emoType == emotionType::proud) return entry;
    if (list.empty()) return {};
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

void Emotion::HurtBullet(Ref<Entity> target, int damage) { StartSequence(_HurtBullet(target, damage)); }

Sequence Emotion::_HurtBullet(Ref<Entity> target, int damage) {
    Music::Play(Sound::Heart);
    auto* player = PlayerCtrl::Instance();
    Entity& shape = *(isNagtive ? player->nagHeartBullet : player->posHeartBullet);
    Entity* shot = Instantiate(shape, entity().position());
    // Timed from the shot, not by this sequence: a shooter destroyed in flight must not
    // leave its bullet behind.
    Destroy(shot, 0.9f);
    Ref<Entity> bullet = shot->ref();
    TweenScale(*shot, shape.localScale, 0.2f).From(0);
    if (target) TweenPosition(*shot, target->position(), 0.5f);
    // The hit lands 0.4 s into a flight of 0.5 s, just before the bullet comes to rest. The target
    // may have died or gone by then, so it is looked up again.
    co_await Wait(0.4);
    // A target without an Emotion component takes no damage here; the bullet is then only a
    // picture.
    if (target)
        if (auto* hit = target->Get<Emotion>(); hit && !hit->isDeath) hit->Hurt(damage, false);
    if (bullet) TweenScale(*bullet, 0, 0.2f);
}

void Emotion::HurtPlayer() { StartSequence(_HurtPlayer()); }

Sequence Emotion::_HurtPlayer() {
    auto* player = PlayerCtrl::Instance();
    QScaleChange();
    HurtBullet(player->heart, health);
    // As long as the bullet's own wait, so the heart loses health when the bullet arrives.
    co_await Wait(0.4);
    player = PlayerCtrl::Instance();
    Ref<Entity> heart = player->heart;
    // Asked for after the flight, so the kind works from the unit's state at impact rather than at
    // launch.
    int damage = Kind().PlayerDamage(*this);
    player->health -= damage;
    Entity* number = HurtNumber::Float(*player->posHurtNumber, heart->position(), Signed('-', damage));
    if (auto* text = number->GetInChildren<Text>()) text->sortingOrder = 100;
    Destroy(Instantiate(*player->UIParticle, heart->position()), 1);
    AttackSense::Instance()->CameraShake(0.1f, 0.1f);
    TweenScale(*heart, 0.75f, 0.1f);
    co_await Wait(0.1);
    if (heart) TweenScale(*heart, 1, 0.1f);
}

// --- gains, death damage, locks ---

void Emotion::AddBuff(int _health) {
    Music::Play(Sound::Grow);
    StartSequence(ScaleChangeObj(entity().ref(), 1.3f));
    StartSequence(ScaleChangeObj(LabelOf(*Plate())->ref(), 1.5f));
    health += _health;
    auto* player = PlayerCtrl::Instance();
    HurtNumber::Float(*player->addNumber, entity().position(), Signed('+', _health));
    // A proud unit's gain also feeds its death damage, but only when it already has some: with 2,
    // a gain of 3 makes 5, while with 0 it stays 0.
    if (emoType == emotionType::proud && player->haveSuperProud && deathDamage > 0) GetDeathDamage(_health);
}

void Emotion::GetDeathDamage(int damage) {
    if (isDeath) return;
    deathDamage += damage;
    // One marker serves all later gains; they only change its number. It is a child of the unit
    // and so moves along with it.
    if (!_deathBone) {
        Music::Play(Sound::Grow);
        Entity* marker =
            Instantiate(*PlayerCtrl::Instance()->deathBone, entity().position() + Vec3{0.5f, 0.4f, 0}, 0, &entity());
        _deathBone = marker->ref();
    }
    if (auto* count = LabelOf(*_deathBone)) count->Get<Text>()->text = std::to_string(deathDamage);
    StartSequence(ScaleChangeObj(_deathBone, 1.3f));
}

void Emotion::DeathDamage() {
    auto& list = EmotionCtrl::Instance()->nagEmoList;
    // A locked unit deals no death damage, even though Die has already started removing the lock
    // marker.
    if (lockTime > 0 || deathDamage <= 0 || list.empty()) return;
    // Each negative unit gets a bullet with the full amount: three units and a deathDamage of 4
    // make three bullets of 4. Going backwards and checking the size again keeps the index valid
    // if the list shrinks during the loop.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(list.size())) HurtBullet(list[i], deathDamage);
}

void Emotion::LockEmotion(int time) {
    if (!ground) return;
    // Locks add up: 1 left plus a new 2 makes 3.
    lockTime += time;
    Music::Play(Sound::Lock);
    // An existing marker is reused and only its number pulses; Update writes the new count.
    if (_lock) {
        if (auto* count = LabelOf(*_lock)) StartSequence(ScaleChangeObj(count->ref(), 2));
        return;
    }
    Entity& shape = *PlayerCtrl::Instance()->emoLock;
    // The marker is placed at the unit's position but is not its child, which is why OnDestroy has
    // to remove it.
    Entity* marker = Instantiate(shape, entity().position());
    _lock = marker->ref();
    TweenScale(*marker, shape.localScale, 0.5f).From(1.5f);
    float alpha = 1;
    // The fade ends at the template's own alpha, so a half-transparent lock does not turn opaque.
    if (auto* sprite = shape.Get<SpriteRenderer>()) alpha = sprite->colour.a;
    TweenAlpha(*marker, alpha, 0.5f).From(0);
}

void Emotion::BreakLock() {
    Entity* marker = _lock.Get();
    // Die calls this for units that were never locked too, so a missing marker is normal.
    if (!marker) return;
    TweenScale(*marker, 1.5f, 0.5f);
    TweenAlpha(*marker, 0, 0.5f);
    if (auto* count = LabelOf(*marker)) TweenScale(*count, 0, 0.1f);
    Destroy(marker, 1);
}

void Emotion::LockText() {
    SideText(Localised("BE LOCKED UP！！", "被禁锢！"));
    Music::Play(Sound::LockText);
}

void Emotion::SideText(const std::string& text) {
    auto* player = PlayerCtrl::Instance();
    HurtNumber::Float(*(isNagtive ? player->nagHurtNumber : player->posHurtNumber), entity().position(), text);
}

// --- placing and moving ---

void Emotion::InsEmo(Ref<Entity> emo) {
    if (emo) GroundCtrl::Instance()->FlyIn(*emo, entity().position());
}

// Moves the unit to the first free neighbouring tile and tells the caller whether it did; without
// a tile of its own or a free neighbour nothing changes.
bool Emotion::MoveToFreeNeighbour() {
    Ground* own = Tile();
    if (!own) return false;
    Ground* free = GroundCtrl::Instance()->FirstNeighbour(*own, false, [](Ground& g) { return g.IsFree(); });
    if (!free) return false;
    // The old tile, the unit and the new tile are relinked together before the animation starts.
    // The new tile thus counts as occupied during the 0.5 s of movement, and no second unit can
    // choose it.
    own->emotion = {};
    ground = free->entity().ref();
    free->emotion = entity().ref();
    TweenPosition(entity(), free->entity().position(), 0.5f);
    return true;
}

// --- acting ---

void Emotion::emoEffect() {
    if (isDeath) return;
    // A locked unit spends its action on a shake and a message.
    if (lockTime > 0) {
        StartSequence(NoTarget());
        LockText();
        return;
    }
    // The action runs from a delayed call, and the unit may be gone by then, so the lambda holds a
    // Ref instead of this.
    Ref<Emotion> self(this);
    Invoke(
        [self] {
            if (Emotion* e = self.Get()) e->Kind().Act(*e);
        },
        0);
}

void Emotion::FreeExcited() {
    // A unit that has left its tile no longer fires.
    if (ground) excited::Fire(*this);
}

void Emotion::fearChangePos() {
    if (emoType == emotionType::fear) fear::ChangePos(*this);
}

// --- small animations ---

void Emotion::QScaleChange() { StartSequence(_QScaleChange()); }

Sequence Emotion::_QScaleChange() {
    // A squash already under way is left to run, since two sets of scale tweens would pull the
    // unit both ways.
    if (isQ) co_return;
    isQ = true;
    TweenScale(entity(), Vec3{0.6f, 1.4f, 0}, 0.15f);
    co_await Wait(0.15);
    TweenScale(entity(), Vec3{1.4f, 0.6f, 0}, 0.15f);
    co_await Wait(0.15);
    TweenScale(entity(), Vec3{1, 1, 0}, 0.15f);
    isQ = false;
}

Sequence Emotion::NoTarget() {
    // One shake at a time: the three turns to 5, -5 and 0 degrees take 0.45 s together.
    if (isInNoTarget) co_return;
    isInNoTarget = true;
    for (float degrees : {5.f, -5.f, 0.f}) {
        TweenRotation(entity(), degrees, 0.15f);
        co_await Wait(0.15);
    }
    isInNoTarget = false;
}

Sequence Emotion::ScaleChangeObj(Ref<Entity> obj, float scale) { return PulseScale(obj, scale, 0.2f); }

// --- hover ---

void Emotion::OnTriggerEnter(Entity& other) { OnTriggerStay(other); }

// Runs for as long as the pointer rests here, not just on entry. A pointer that arrived while cd
// was still running, or while the slot held another card, therefore gets its card later without
// leaving first.
void Emotion::OnTriggerStay(Entity& other) {
    if (!IsPlayPointer(other) || cd > 0) return;
    Entity* slot = PlayerCtrl::CardSlot();
    if (!_emoShow && emotionShow && slot && slot->childCount() == 0) {
        Entity* card = Instantiate(*emotionShow, slot);
        _emoShow = card->ref();
        if (auto* animator = card->Get<Animator>()) animator->SetTrigger("show");
    }
    TweenScale(entity(), 1.1f, 0.2f);
}

void Emotion::OnTriggerExit(Entity& other) {
    if (IsPlayPointer(other)) EndHover();
}

void Emotion::EndHover() {
    // The card hangs in the shared slot, so removing it also frees the slot for the next preview.
    if (_emoShow) Destroy(_emoShow.Get());
    _emoShow = {};
    TweenScale(entity(), 1, 0.2f);
}

// The card belongs to the slot and the lock has no parent, so neither would go with the unit by
// itself.
void Emotion::OnDestroy() {
    if (_emoShow) Destroy(_emoShow.Get());
    if (_lock) Destroy(_lock.Get());
}

// --- parts ---

const EmotionKind& Emotion::Kind() const { return EmotionKind::Of(emoType); }
// Null once the unit is off the field, so callers must test it.
Ground* Emotion::Tile() const { return ground ? ground->Get<Ground>() : nullptr; }
Entity* Emotion::Body() const { return ChildOf(entity(), EmotionPart::body); }
Entity* Emotion::Plate() const { return ChildOf(entity(), EmotionPart::plate); }
Text* Emotion::Label() const { return LabelOf(*Plate())->Get<Text>(); }
