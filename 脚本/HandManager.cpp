/*
 * Runs the hand as sequences that spread over frames, plus a layout pass each frame. A draw clones
 * a random card of the player's pile at spawnPoint and appends it to handCard; a discard flags the
 * card, sends it flying to disCardPoint and has it destroyed. The layout writes resting places and
 * sorting values into CardBase and moves no card itself. Since handCard can change while a
 * sequence waits, its size is read afresh after each wait.
 */
#include "脚本/HandManager.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/CardBase.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"

namespace {
constexpr float kRefillWait = 0.5f;
constexpr float kDrawGap = 0.15f;  // real time: the hit pause must not hold up a draw
constexpr float kDiscardSeconds = 1;
constexpr float kDiscardGap = 0.05f;
constexpr int kFirstSort = 5;
constexpr int kSortStep = 3;
}  // namespace

void HandManager::Describe(Fields& f) {
    f("maxHandSize", maxHandSize);
    f("handCurve", handCurve);
    f("spawnPoint", spawnPoint);
    f("disCardPoint", disCardPoint);
    f("handCard", handCard);
    f("card", card);
    f("isChange", isChange);
}

void HandManager::Update() {
    UpdateCardPosition();
    // A destroyed card is skipped by the layout but still takes up a place on the curve; pruning
    // it here closes the gap in the next pass.
    std::erase_if(handCard, [](const Ref<Entity>& c) { return !c; });
}

void HandManager::DrawCard(int num) { StartSequence(_DrawCard(num)); }

Sequence HandManager::_DrawCard(int num) {
    for (int i = 0; i < num; ++i) {
        // A draw that finds the hand full is dropped and leaves the pile untouched.
        if (static_cast<int>(handCard.size()) >= maxHandSize) continue;
        if (PlayerCtrl::Instance()->haveCard.empty()) {
            PlayerCtrl::Instance()->ResetDeck();
            StartSequence(ScaleChange(spawnPoint, 0.25f, {1.3f, 1.3f}));
            // The squash takes 0.25 s out and 0.25 s back, so drawing resumes as it ends.
            co_await Wait{kRefillWait};
        }
        co_await NextFrame();
        std::vector<Ref<Entity>>& pile = PlayerCtrl::Instance()->haveCard;
        // Everything left in the deck is consumed (or the deck is empty): nothing to draw.
        if (pile.empty()) co_return;
        Music::Play(Sound::Draw);
        const Ref<Entity> entry = pile[Random::Range(0, static_cast<int>(pile.size()))];
        // The entry is a copy, so it outlives the erase. It leaves the pile even when it turns out
        // not to be live, which keeps the retry from meeting it again.
        pile.erase(std::find(pile.begin(), pile.end(), entry));
        if (!PlayerCtrl::IsLive(entry)) {
            --i;  // the draw goes to the next card of the pile
            continue;
        }
        Entity& clone = *Instantiate(*entry, spawnPoint->position(), spawnPoint->rotation());
        StartSequence(ScaleChange(spawnPoint, 0.05f, {1.1f, 0.9f}));
        handCard.push_back(clone.ref());
        card = clone.ref();
        TweenScale(clone, entry->localScale, 0.5f).From(0);
        CardBase& drawn = *clone.Get<CardBase>();
        // Until a layout pass reaches it (none does past the pointer's card), it rests at the pile.
        drawn.startPos = {clone.position().x, clone.position().y};
        drawn.startQuater = clone.rotation();
        drawn.isOnHand = true;
        co_await WaitRealtime{kDrawGap};
    }
}

Sequence HandManager::ScaleChange(Ref<Entity> trans, float timer, Vec2 scale) {
    if (isChange) co_return;
    isChange = true;
    TweenScale(*trans, {scale.x, scale.y, 0}, timer);
    co_await Wait{timer};
    if (trans) TweenScale(*trans, 1, timer);
    // Cleared even when trans is gone, or every later squash would be refused. The way back has
    // only just begun here, so a new squash may cut in on it.
    isChange = false;
}

void HandManager::SendToDiscard(Entity& c) {
    CardBase* base = c.Get<CardBase>();
    base->isOnHand = false;
    base->isDiscard = true;
    TweenPosition(c, disCardPoint->position(), kDiscardSeconds);
    Destroy(&c, kDiscardSeconds);
}

void HandManager::DisCard(Ref<Entity> c) { StartSequence(_DisCard(c)); }

Sequence HandManager::_DisCard(Ref<Entity> c) {
    if (!c) co_return;
    SendToDiscard(*c);
    co_await Wait{kDiscardGap};
    // Until this runs the card still counts towards maxHandSize and keeps its place in the layout.
    std::erase(handCard, c);
}

void HandManager::DisCardAll() { StartSequence(_DisCardAll()); }

Sequence HandManager::_DisCardAll() {
    // Back to front, so an erase leaves the indices still to visit unchanged. If the hand shrinks
    // to two cards during the wait after i = 4, then 3 and 2 are skipped and 1 is next.
    for (int i = static_cast<int>(handCard.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(handCard.size())) continue;
        const Ref<Entity> c = handCard[i];
        if (!c || c->Get<CardBase>()->isInsist) continue;
        SendToDiscard(*c);
        handCard.erase(handCard.begin() + i);
        co_await Wait{kDiscardGap};
    }
}

void HandManager::UpdateCardPosition() {
    const int n = static_cast<int>(handCard.size());
    Spline* curve = handCurve.Get();
    if (n == 0 || !curve) return;
    const float s = 1.f / static_cast<float>(maxHandSize);
    const float spread = static_cast<float>(n - 1) * s;

    // The ends close in and sink as the hand fills, which tightens the spacing.
    const Entity& curveEntity = curve->entity();
    // Knots are stored in the curve's local space. With maxHandSize 10, one card leaves the ends
    // at x ±6, y -5.5; ten cards give spread 0.9 and ends at x ±3.75, y -5.725.
    auto placeEnd = [&](int index, float x) {
        Spline::Knot knot = curve->GetKnot(index);
        const Vec2 local = curveEntity.WorldToLocal({x, -5.5f - 0.25f * spread});
        knot.position = {local.x, local.y, knot.position.z};
        curve->SetKnot(index, knot);
    };
    placeEnd(0, -6 + 2.5f * spread);
    placeEnd(2, 6 - 2.5f * spread);

    const std::vector<RestingPlace>& places = RestingPlaces(*curve, n);
    const MouseCtrl* mouse = MouseCtrl::Instance();
    int order = kFirstSort;
    for (int i = 0; i < n; ++i) {
        Entity* c = handCard[i].Get();
        if (!c) continue;
        CardBase* base = c->Get<CardBase>();
        base->startSort = order;
        base->startPos = places[i].position;
        base->startQuater = places[i].rotation;
        // The held card raises its own order; the cards after it keep their last values.
        if (mouse && mouse->onCard == c) return;
        if (auto* sprite = c->Get<SpriteRenderer>()) sprite->sortingOrder = order;
        order += kSortStep;
    }
}

namespace {
bool SameKnots(const std::vector<Spline::Knot>& a, const std::vector<Spline::Knot>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Spline::Knot& x, const Spline::Knot& y) {
        return x.position == y.position && x.tangentIn == y.tangentIn && x.tangentOut == y.tangentOut && x.up == y.up;
    });
}
}  // namespace

const std::vector<HandManager::RestingPlace>& HandManager::RestingPlaces(const Spline& curve, int n) {
    if (n == m_placesHandSize && maxHandSize == m_placesMaxHandSize && SameKnots(curve.knots, m_placesKnots))
        return m_places;
    const float s = 1.f / static_cast<float>(maxHandSize);
    // Centres the hand on the middle of the curve: four cards with maxHandSize 10 lie at t 0.35,
    // 0.45, 0.55 and 0.65.
    const float t0 = 0.5f - 0.5f * static_cast<float>(n - 1) * s;
    m_places.clear();
    for (int i = 0; i < n; ++i) {
        const float t = t0 + static_cast<float>(i) * s;
        const Vec3 up = curve.EvaluateUp(t);
        const Vec3 normal = up.Cross(curve.EvaluateTangent(t)).Normalized();
        m_places.push_back({curve.EvaluatePosition(t).xy(), math::LookRotationZ(normal)});
    }
    m_placesKnots = curve.knots;
    m_placesHandSize = n;
    m_placesMaxHandSize = maxHandSize;
    return m_places;
}
