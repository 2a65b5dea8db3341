// The 33 numbered effects and the sequences behind those that take more than one frame.
// Effects with a target read the plain numbers of the card, the others the numbers with
// suffix 1, so that a composed card's extra effect finds its own.
#include <vector>

#include "platform/Random.h"
#include "platform/Scene.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/EmotionWalk.h"
#include "脚本/HandManager.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
// Both helpers return the live list, not a copy, so a sequence that calls them again after a wait
// sees emotions that came or went.
std::vector<Ref<Entity>>& Positives() { return EmotionCtrl::Instance()->posEmoList; }
std::vector<Ref<Entity>>& Negatives() { return EmotionCtrl::Instance()->nagEmoList; }

/// Calls `act` on every emotion of `list`, first to last (or last to first); an index that
/// has left the list is skipped, as an act may make emotions leave it.
template <class F>
void ForEach(std::vector<Ref<Entity>>& list, bool lastFirst, F act) {
    // The count is fixed at the start, so emotions that an act adds at the end are not visited.
    // With three entries, lastFirst visits 2, 1, 0.
    const int count = static_cast<int>(list.size());
    for (int step = 0; step < count; ++step)
        if (Emotion* e = EmotionAt(list, lastFirst ? count - 1 - step : step)) act(*e);
}

// Searches the positive list only.
template <class F>
void ForEachOfKind(emotionType kind, F act) {
    ForEach(Positives(), false, [&](Emotion& e) {
        if (e.emoType == kind) act(e);
    });
}

PlayerCtrl& Player() { return *PlayerCtrl::Instance(); }
void Draw(int num) { HandManager::Instance()->DrawCard(num); }
}  // namespace

// The first four differ only in the template; the card's InsHealth replaces the health the clone
// came with.
void CardEffect::Effect1() { PlaceOnTarget(Player().happy, Card().InsHealth); }
void CardEffect::Effect2() { PlaceOnTarget(Player().excited, Card().InsHealth); }
void CardEffect::Effect3() { PlaceOnTarget(Player().brave, Card().InsHealth); }
void CardEffect::Effect4() { PlaceOnTarget(Player().proud, Card().InsHealth); }
void CardEffect::Effect5() { StartSequence(_Effect5()); }
void CardEffect::Effect6() { StartSequence(InsAll()); }

void CardEffect::Effect7() {
    if (Emotion* e = TargetEmotion()) e->Hurt(Card().damage, false);
}

void CardEffect::Effect8() {
    if (Emotion* e = TargetEmotion()) e->AddBuff(Card().buff);
}

void CardEffect::Effect9() { StartSequence(_Effect9()); }
void CardEffect::Effect10() { Effect7(); }

void CardEffect::Effect11() { HurtEveryNegative(Card().damage1); }

void CardEffect::Effect12() {
    // The buff is read once, before the walk, so every emotion gets the same amount.
    ForEach(Positives(), false, [buff = Card().buff1](Emotion& e) { e.AddBuff(buff); });
}

void CardEffect::Effect13() {
    // The buff equals the target's health at the time of the call: an emotion with health 4 gets
    // AddBuff(4).
    if (Emotion* e = TargetEmotion()) e->AddBuff(e->health);
}

void CardEffect::Effect14() { Draw(1); }
void CardEffect::Effect15() { Draw(3); }

void CardEffect::Effect16() {
    Draw(1);
    Player().freeCard = true;
}

void CardEffect::Effect17() { GetEnergy(1); }
void CardEffect::Effect18() { RoundCtrl::Instance()->PosAttack(); }

void CardEffect::Effect19() {
    if (Emotion* e = TargetEmotion()) {
        e->emoEffect();
        e->DeathDamage();
    }
}

void CardEffect::Effect20() {
    if (Emotion* e = TargetEmotion()) e->LockEmotion(Card().debuff);
}

void CardEffect::Effect21() {
    ForEach(Negatives(), false, [time = Card().debuff1](Emotion& e) { e.LockEmotion(time); });
}

void CardEffect::Effect22() {
    Music::Play(Sound::EffectText);
    // Nothing is drawn here; the effect lies in this flag, which is left for RoundCtrl.
    RoundCtrl::Instance()->isEmoDraw = true;
    Announce(*PlayerCtrl::Instance()->drawPile, Localised("SPIRIT！", "很有精神！"));
}

// Integer division rounds down: five positive emotions give 2 energy, a single one gives 0.
void CardEffect::Effect23() { GetEnergy(static_cast<int>(Positives().size()) / 2); }

void CardEffect::Effect24() {
    Emotion* target = TargetEmotion();
    if (!target) return;
    // Read before the target is hurt, as its health may change then. A target with health 4 takes
    // 4 itself, and the negative emotions are then dealt 4 each.
    const int damage = target->health;
    target->Hurt(damage, false);
    ForEach(Negatives(), false, [damage](Emotion& e) { e.Hurt(damage, false); });
}

void CardEffect::Effect25() { StartSequence(_Effect25()); }
void CardEffect::Effect26() { StartSequence(_Effect26()); }
void CardEffect::Effect27() { StartSequence(_Effect27()); }
void CardEffect::Effect28() { StartSequence(_Effect28()); }
void CardEffect::Effect29() { StartSequence(_Effect29()); }
void CardEffect::Effect30() { StartSequence(_Effect30()); }

void CardEffect::Effect31() {
    int sum = 0;
    // Last to first, because hurting an emotion for its full health may take it off the list. The
    // health is added to the sum before the blow.
    ForEach(Positives(), true, [&sum](Emotion& e) {
        if (e.emoType != emotionType::brave) return;
        sum += e.health;
        e.Hurt(e.health, false);
    });
    // Braves with 3 and 2 become one with 5. The floor of 1 keeps the new emotion alive when there
    // was no brave to merge.
    PlaceOnTarget(Player().brave, sum < 2 ? 1 : sum);
}

void CardEffect::Effect32() { StartSequence(_Effect32()); }

void CardEffect::Effect33() {
    Draw(2);
    // Set, not added: a second play while it still holds 2 does not make it 4.
    RoundCtrl::Instance()->extraDraw = 2;
}

// --- the sequences ---

Sequence CardEffect::_Effect5() {
    const std::vector<Ref<Entity>> templates = Player().PosEmoList;
    if (templates.empty()) co_return;
    // Unlike the other random placements, this one leaves the template's health as it is and adds
    // buff1 a second later, if the emotion is still there.
    Ref<Entity> placed = RandomInsEmotion(templates[Random::Range(0, static_cast<int>(templates.size()))]);
    co_await Wait(1);
    if (placed) placed->Get<Emotion>()->AddBuff(Card().buff1);
}

Sequence CardEffect::InsAll() {
    const std::vector<Ref<Entity>> templates = Player().PosEmoList;
    for (const Ref<Entity>& emo : templates) {
        Ref<Entity> placed = RandomInsEmotion(emo);
        // A failed placement skips the wait too, so a full grid ends the sequence without delay.
        if (!placed) continue;
        placed->Get<Emotion>()->health = Card().InsHealth1;
        co_await Wait(0.2);
    }
}

Sequence CardEffect::_Effect9() {
    for (int pass = 0; pass < 2; ++pass) {
        auto& list = Positives();
        if (list.empty()) continue;
        // Each pass draws anew from the current list, so one emotion can be chosen twice; when it
        // is the only one, it gets buff1 both times.
        if (Emotion* e = EmotionAt(list, Random::Range(0, static_cast<int>(list.size())))) e->AddBuff(Card().buff1);
        co_await Wait(0.35);
    }
}

Sequence CardEffect::_Effect25() {
    // The bound is read again at each step, since the list can change during the wait; happy
    // emotions added behind the current index are reached as well.
    for (int i = 0; i <= LastIndex(Positives()); ++i) {
        Emotion* e = EmotionAt(Positives(), i);
        if (!e || e->emoType != emotionType::happy) continue;
        e->AddBuff(Card().buff1);
        e->emoEffect();
        co_await Wait(0.1);
    }
}

Sequence CardEffect::_Effect26() {
    // The bored emotion is the condition for the rest: without a free target tile no brave emotion
    // acts.
    if (!PlaceOnTarget(Player().bored, 1)) co_return;
    co_await Wait(0.7);
    // The second test covers a list that shrank during the wait: if i is 3 and only three entries
    // remain, the walk ends instead of reading past the last.
    for (int i = LastIndex(Positives()); i >= 0 && i <= LastIndex(Positives()); --i) {
        Emotion* e = EmotionAt(Positives(), i);
        if (!e || e->emoType != emotionType::brave) continue;
        e->emoEffect();
        co_await Wait(0.5);
    }
}

Sequence CardEffect::_Effect27() {
    return PlaceThen(Player().proud, [](const Ref<Entity>& placed) {
        // Only the new emotion is affected, and it may have gone during the 0.6 s before this
        // call.
        if (placed) placed->Get<Emotion>()->GetDeathDamage(1);
    });
}

Sequence CardEffect::_Effect28() {
    return PlaceThen(Player().excited, [](const Ref<Entity>&) {
        // Acts on every excited emotion in the positive list, whether or not the placed one is
        // still there. Without a placement this is not called at all.
        ForEachOfKind(emotionType::excited, [](Emotion& e) { e.FreeExcited(); });
    });
}

Sequence CardEffect::_Effect29() { return Scatter(Player().happy, 3, 0.2); }
// The gap follows failed placements as well, so five tries always take 0.5 s.
Sequence CardEffect::_Effect30() { return Scatter(Player().excited, 5, 0.1); }

Sequence CardEffect::_Effect32() {
    return PlaceThen(Player().proud, [](const Ref<Entity>&) {
        // Where effect 27 gives 1 to the new emotion alone, this gives 2 to each proud one in the
        // positive list.
        ForEachOfKind(emotionType::proud, [](Emotion& e) { e.GetDeathDamage(2); });
    });
}
