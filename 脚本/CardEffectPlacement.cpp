// How a card places emotions: on its target tile or on a random free tile, with the grid's
// arrival shared with the turn flow, and the placements that the numbered effects repeat.
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"

Ref<Entity> CardEffect::InsEmotion(Ref<Entity> emo) {
    const Ref<Entity>& target = Card().target;
    if (!emo || !target) return {};
    Ground& tile = *target->Get<Ground>();
    if (!tile.IsFree()) return {};
    Entity& clone = GroundCtrl::Arrive(*emo, tile);
    StartSequence(extraBuff(clone.ref()));
    return clone.ref();
}

Ref<Entity> CardEffect::RandomInsEmotion(Ref<Entity> emo) {
    Entity* clone = emo ? GroundCtrl::ArriveAtRandom(*emo) : nullptr;
    if (!clone) return {};
    StartSequence(extraBuff(clone->ref()));
    return clone->ref();
}

Sequence CardEffect::extraBuff(Ref<Entity> _emo) { return GroundCtrl::ArrivalBuff(_emo); }

Ref<Entity> CardEffect::PlaceOnTarget(Ref<Entity> emo, int health) {
    Ref<Entity> placed = InsEmotion(emo);
    if (placed) placed->Get<Emotion>()->health = health;
    return placed;
}

Sequence CardEffect::PlaceThen(Ref<Entity> emo, std::function<void(const Ref<Entity>&)> then) {
    Ref<Entity> placed = PlaceOnTarget(emo, Card().InsHealth);
    if (!placed) co_return;
    co_await Wait(0.6);
    then(placed);
}

Sequence CardEffect::Scatter(Ref<Entity> emo, int count, double gap) {
    for (int i = 0; i < count; ++i) {
        if (Ref<Entity> placed = RandomInsEmotion(emo)) placed->Get<Emotion>()->health = Card().InsHealth1;
        co_await Wait(gap);
    }
}
