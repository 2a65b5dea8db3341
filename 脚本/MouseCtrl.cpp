#include "脚本/MouseCtrl.h"

#include <algorithm>
#include <utility>

#include "platform/Components.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "脚本/CardArrow.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffect.h"
#include "脚本/ChildParts.h"
#include "脚本/DumpValues.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/HandManager.h"
#include "脚本/HoverClick.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/Tags.h"

namespace {
constexpr float kPlayLine = -2;       // a card released at or above it is played
constexpr float kArrowPickLine = -3;  // on touch an aimed card is taken above it
constexpr Vec3 kAimPlace{0, -4.75f, 0};
constexpr Vec3 kPlayedPlace{5.5f, -2, 0};

CardBase* CardOf(const Ref<Entity>& card) { return card ? card->Get<CardBase>() : nullptr; }

void RemoveOne(std::vector<int>& values, int value) {
    if (auto at = std::find(values.begin(), values.end(), value); at != values.end()) values.erase(at);
}
}  // namespace

void MouseCtrl::Describe(Fields& f) {
    f("isOnUI", isOnUI);
    f("isMobile", isMobile);
    f("isFollow", isFollow);
    f("onCard", onCard);
    f("cardArrow", cardArrow);
    f("edge", edge);
    f("_edgeList", _edgeList);
    f("onCardList", onCardList);
    f("sortList", sortList);
    f("isCheck", isCheck);
    f("ground", ground);
    auto aim = TweenIds({t1});
    f("t1", aim);
}

void MouseCtrl::Start() {
    isFollow = true;
    Input::SetCursorVisible(false);
    Input::SetTouchMode(isMobile);
    if (auto* sprite = entity().Get<SpriteRenderer>()) sprite->enabled = !isMobile;
}

void MouseCtrl::Update() {
    if (isMobile) TouchRelease();
    if (isFollow) entity().SetPosition(Input::worldPosition());
    // In the pause the pointer still moves over the settings panel, but the hand stays as it is;
    // a card let go meanwhile goes back once the week runs again, as nothing is played in it.
    if (HeldByPause(entity())) {
        m_letGoInPause = m_letGoInPause || (isCheck && Input::GetButtonUp());
        return;
    }
    if (std::exchange(m_letGoInPause, false) && isCheck && !Input::GetButton()) PutBack();
    // A finger keeps the card it touched while it slides up: the card is taken only above the
    // line, and the line lies above the card's own area.
    const bool fingerKeepsCard = isMobile && Input::GetButton();
    if (onCardList.empty() && !isCheck && !fingerKeepsCard) onCard = nullptr;
    CardShow();
    CardUse();
    // Stale values go; the cards still overlapped add theirs again in the next frame.
    const int highest = 3 * static_cast<int>(onCardList.size()) + 5;
    std::erase_if(sortList, [highest](int v) { return v > highest; });
}

void MouseCtrl::TouchRelease() {
    if (Input::GetButton()) isFollow = true;
    if (!Input::GetButtonUp()) return;
    isFollow = false;
    CardBase* card = CardOf(onCard);
    if (!card || !isCheck) {
        entity().SetPosition(parkedPosition);
        return;
    }
    // An aimed card keeps the pointer on its target until CardUse has released it there.
    if (card->isArrow) return;
    PlayOrPutBack(*card);
    StartSequence(ResetMousePos());
}

void MouseCtrl::CardShow() {
    if (onCardList.empty()) {
        sortList.clear();
        return;
    }
    std::erase_if(onCardList, [](const Ref<Entity>& c) { return !c; });
    for (const Ref<Entity>& entry : onCardList) {
        const int sort = entry->Get<CardBase>()->startSort;
        if (std::find(sortList.begin(), sortList.end(), sort) == sortList.end()) {
            sortList.push_back(sort);
            std::sort(sortList.begin(), sortList.end());
        }
        if (sort == sortList.back() && !isCheck) onCard = entry;
    }
}

void MouseCtrl::CardUse() {
    CardBase* card = CardOf(onCard);
    if (!card) return;
    if (Input::GetButton() && !isCheck)
        PickUp(*card);
    else if (Input::GetButtonUp() && isCheck)
        Release(*card);
}

void MouseCtrl::PickUp(CardBase& card) {
    // With a mouse a press takes the card at once; a finger must first leave the hand.
    const float y = entity().position().y;
    if (!card.isArrow) {
        if (y > kPlayLine || !isMobile) {
            isCheck = true;
            card.isFollowMouse = true;
        }
        return;
    }
    if (y > kArrowPickLine || !isMobile) {
        isCheck = true;
        if (auto* arrow = cardArrow ? cardArrow->Get<CardArrow>() : nullptr) arrow->follow = onCard;
        FadeArrow(1, 0.1f);
        t1 = TweenPosition(card.entity(), kAimPlace, 0.5f);
    }
}

void MouseCtrl::Release(CardBase& card) {
    if (card.isArrow) {
        FadeArrow(0, 0.15f);
        if (card.target && CanPay(card))
            StartSequence(UseCard(onCard));
        else
            StartSequence(_cancelCard());
        // A lifted finger leaves the target too, or the emotion under it keeps its preview.
        if (isMobile) StartSequence(ResetMousePos());
        return;
    }
    // On touch the lift was handled before the pointer moved.
    if (!isMobile) PlayOrPutBack(card);
}

void MouseCtrl::PutBack() {
    FadeArrow(0, 0.15f);
    StartSequence(_cancelCard());
    if (isMobile) entity().SetPosition(parkedPosition);
}

void MouseCtrl::PlayOrPutBack(CardBase& card) {
    if (entity().position().y >= kPlayLine && CanPay(card)) {
        StartSequence(UseCard(onCard));
        FadeArrow(0, 0.15f);
    } else {
        StartSequence(_cancelCard());
    }
}

bool MouseCtrl::CanPay(const CardBase& card) const { return PlayerCtrl::Instance()->energy >= card.currentEnergy; }

void MouseCtrl::FadeArrow(float alpha, float duration) {
    if (cardArrow) TweenAlpha(*cardArrow, alpha, duration);
}

Sequence MouseCtrl::UseCard(Ref<Entity> card) {
    PlayerCtrl* player = PlayerCtrl::Instance();
    CardBase* base = card->Get<CardBase>();
    player->energy -= base->currentEnergy;
    player->freeCard = false;  // a free card covers one play
    if (auto* area = card->Get<TriggerArea>()) area->enabled = false;
    if (auto* effect = card->Get<CardEffect>()) effect->UseEffect();
    base->isUse = true;
    co_await NextFrame();
    if (!card) co_return;
    std::erase(onCardList, card);
    RemoveOne(sortList, card->Get<CardBase>()->startSort);
    StartSequence(_cancelCard());
    TweenRotation(*card, 0, 0.15f);
    TweenScale(*card, isMobile ? 1.8f : 1.5f, 0.22f);
    TweenPosition(*card, kPlayedPlace, 0.22f);
    co_await Wait{0.6};
    if (card) HandManager::Instance()->DisCard(card);
}

Sequence MouseCtrl::_cancelCard() {
    t1.Kill();
    co_await NextFrame();
    if (CardBase* card = CardOf(onCard)) {
        card->target = nullptr;
        card->isFollowMouse = false;
    }
    // The tile keeps its own flag until the pointer leaves it.
    if (ground && ground->Get<Ground>()->isCheck) {
        ground = nullptr;
        RemoveEdges();
    }
    co_await NextFrame();
    onCard = nullptr;
    co_await Wait{0.2};
    isCheck = false;
}

Sequence MouseCtrl::ResetMousePos() {
    co_await NextFrame();
    entity().SetPosition(parkedPosition);
}

void MouseCtrl::OnTriggerStay(Entity& other) {
    if (other.tag != tags::card || isOnUI || isCheck) return;
    const CardBase* card = other.Get<CardBase>();
    if (!card || card->isUse || !RoundCtrl::Instance()->canCheck) return;
    if (std::find(onCardList.begin(), onCardList.end(), &other) == onCardList.end()) onCardList.push_back(other.ref());
}

void MouseCtrl::OnTriggerEnter(Entity& other) {
    if (other.tag != tags::ground || !edge || !isCheck) return;
    const CardBase* card = CardOf(onCard);
    if (card && Allows(*card, other)) InsEdge(other);
}

bool MouseCtrl::Allows(const CardBase& card, Entity& tile) const {
    const Ground* g = tile.Get<Ground>();
    const Emotion* emotion = g && g->emotion ? g->emotion->Get<Emotion>() : nullptr;
    switch (card.arrowType) {
        case ArrowType::singlePos: return emotion && !emotion->isNagtive;
        case ArrowType::singleNag: return emotion && emotion->isNagtive;
        case ArrowType::singleEmp: return g && !g->emotion;
        case ArrowType::singleEmo: return emotion != nullptr;
        default: return false;
    }
}

void MouseCtrl::OnTriggerExit(Entity& other) {
    if (other.tag == tags::card) {
        if (auto at = std::find(onCardList.begin(), onCardList.end(), &other); at != onCardList.end()) {
            onCardList.erase(at);
            RemoveOne(sortList, other.Get<CardBase>()->startSort);
        }
        return;
    }
    Ground* tile = other.tag == tags::ground ? other.Get<Ground>() : nullptr;
    if (!tile || !tile->isCheck) return;
    tile->isCheck = false;
    // Neighbouring tiles overlap the pointer together for a moment: leaving the one behind
    // must not take the target from the one reached.
    if (ground != &other) return;
    ground = nullptr;
    RemoveEdges();
    if (CardBase* card = CardOf(onCard)) card->target = nullptr;
}

void MouseCtrl::InsEdge(Entity& tile) {
    // The highlight moves on: one tile carries it at a time.
    if (ground) RemoveEdges();
    ground = tile.ref();
    tile.Get<Ground>()->isCheck = true;
    Entity* frame = Instantiate(*edge, tile.position(), 0);
    _edgeList.push_back(frame->ref());
    if (Entity* sprite = ChildOf(*frame, EdgePart::frame)) TweenAlpha(*sprite, 1, 0.25f);
    TweenScale(*frame, 1, 0.5f);
    if (CardBase* card = CardOf(onCard)) card->target = tile.ref();
}

void MouseCtrl::RemoveEdges() {
    for (const Ref<Entity>& frame : _edgeList) {
        if (!frame) continue;
        if (Entity* sprite = ChildOf(*frame, EdgePart::frame)) TweenAlpha(*sprite, 0, 0.5f);
        TweenScale(*frame, 1.2f, 0.5f);
        Destroy(frame.Get(), 0.6f);
    }
    _edgeList.clear();
}
