/*
 * Puts emotions on the field: a crowding check and a random free tile lead to Place, which clones
 * the emotion and records it on the tile and in EmotionCtrl's lists. FlyIn and Arrive build on
 * Place and add their own entrance and side effects. Neighbour searches use the same tile list,
 * which Start fills from the children, so nothing can be placed at random before that.
 */
#include "脚本/GroundCtrl.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/AttackSense.h"
#include "脚本/ChildParts.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/HandManager.h"
#include "脚本/HurtNumber.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

void GroundCtrl::Describe(Fields& f) { f("groundList", groundList); }

void GroundCtrl::Start() {
    for (Entity* child : entity().children()) groundList.push_back(child->ref());
}

bool GroundCtrl::IsCrowded() {
    auto* lists = EmotionCtrl::Instance();
    // Counts both lists together: 11 and 12 still leave room, 12 and 12 do not.
    return lists->posEmoList.size() + lists->nagEmoList.size() > 23;
}

Ground* GroundCtrl::DrawFreeTile() const {
    auto isFree = [](const Ref<Entity>& tile) { return tile && tile->Get<Ground>()->IsFree(); };
    // Without this check the draw below would never end on a full field.
    if (std::none_of(groundList.begin(), groundList.end(), isFree)) {
        Log::Info("地块已满！");
        return nullptr;
    }
    // Draw over the whole list until a free tile comes up: uniform over the free ones.
    for (;;) {
        const auto& tile = groundList[Random::Range(0, static_cast<int>(groundList.size()))];
        if (isFree(tile)) return tile->Get<Ground>();
    }
}

// The tile must be free, as its emotion reference is overwritten. Clone and tile point at each
// other afterwards, and isNagtive selects the list.
Emotion* GroundCtrl::Place(Entity& emo, Ground& tile, bool atFront) {
    Entity* clone = Instantiate(emo, tile.entity().position());
    if (auto* animator = ChildOf(*clone, EmotionPart::body)->Get<Animator>()) animator->SetTrigger("show");
    auto* emotion = clone->Get<Emotion>();
    emotion->ground = tile.entity().ref();
    tile.emotion = clone->ref();
    auto* lists = EmotionCtrl::Instance();
    auto& list = emotion->isNagtive ? lists->nagEmoList : lists->posEmoList;
    list.insert(atFront ? list.begin() : list.end(), clone->ref());
    return emotion;
}

Emotion* GroundCtrl::FlyIn(Entity& emo, Vec3 from) {
    if (IsCrowded()) return nullptr;
    Ground* tile = DrawFreeTile();
    if (!tile) return nullptr;
    Emotion* emotion = Place(emo, *tile, false);
    Entity& clone = emotion->entity();
    // Place has already set the clone on its tile, so the tween starts it back at the source and
    // returns it.
    TweenPosition(clone, tile->entity().position(), 0.5f).From(from);
    TweenScale(clone, clone.localScale, 0.5f).From(0);
    // Later days bring tougher emotions: nothing extra on day 1, 2 more health on day 2, 8 more on
    // day 5.
    emotion->health += 2 * RoundCtrl::Instance()->dayNum - 2;
    return emotion;
}

Entity& GroundCtrl::Arrive(Entity& emo, Ground& tile) {
    AttackSense::Instance()->CameraShake(0.12f, 0.08f);
    Music::Play(Sound::Hover);
    Entity& clone = Place(emo, tile, true)->entity();
    // The prefab's own scale is read as the goal before the start is set to 0.
    TweenScale(clone, clone.localScale, 0.5f).From(0);
    auto* player = PlayerCtrl::Instance();
    if (RoundCtrl::Instance()->isEmoDraw) {
        HandManager::Instance()->DrawCard(1);
        HurtNumber::Float(*player->addNumber, clone.position(), Localised("DRAW！", "抽！"));
    }
    Destroy(Instantiate(*player->emoParticle, tile.entity().position()), 1);
    return clone;
}

Entity* GroundCtrl::ArriveAtRandom(Entity& emo) {
    if (IsCrowded()) return nullptr;
    Ground* tile = Instance()->DrawFreeTile();
    return tile ? &Arrive(emo, *tile) : nullptr;
}

Sequence GroundCtrl::ArrivalBuff(Ref<Entity> emo) {
    if (!PlayerCtrl::Instance()->haveAddBuff) co_return;
    co_await Wait(0.5);
    // The emotion may have been destroyed during the half second, hence the check.
    if (emo) emo->Get<Emotion>()->AddBuff(2);
}

// Tile order decides between several matches; with lastFirst and 25 tiles the search runs from
// index 24 down to 0. The tile itself counts as its own neighbour, so pick must reject it where
// that matters.
Ground* GroundCtrl::FirstNeighbour(const Ground& of, bool lastFirst, const std::function<bool(Ground&)>& pick) const {
    int count = static_cast<int>(groundList.size());
    for (int step = 0; step < count; ++step) {
        const auto& tile = groundList[lastFirst ? count - 1 - step : step];
        if (!tile) continue;
        Ground& g = *tile->Get<Ground>();
        if (g.IsNeighbour(of) && pick(g)) return &g;
    }
    return nullptr;
}
