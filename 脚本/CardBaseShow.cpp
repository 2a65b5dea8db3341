// The shown-card side of CardBase, a button of the choice screens and the deck view: it grows
// under the pointer in panel mode; a click picks it for the night's card or swaps it for
// another card of its pool while the morning's determination lasts.
#include <algorithm>

#include "platform/Components.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"

namespace {
constexpr float kRestScale = 150, kHoverScale = 180;

void EraseEntry(std::vector<Ref<Entity>>& list, const Entity& e) {
    std::erase_if(list, [&](const Ref<Entity>& entry) { return entry.id() == e.id(); });
}

/// The morning's offer has begun to fade: its cards neither react nor grow any more.
bool OfferFading() {
    const EmotionCtrl* emotions = EmotionCtrl::Instance();
    return emotions && emotions->offerFading;
}

bool Offered(const std::vector<Ref<Entity>>& offer, int cardNum) {
    return std::any_of(offer.begin(), offer.end(),
                       [&](const Ref<Entity>& card) { return card && card->Get<CardBase>()->cardNum == cardNum; });
}
}  // namespace

CardBase::CardBase() : GameButton({.hoverScale = kHoverScale, .restScale = kRestScale}) {}

void CardBase::ShownCardStep() {
    if (!isChange && m_sprite) m_sprite->sortingOrder = isOn ? 110 : 100;
    if (isOn && !isChange && !OfferFading()) ExplainWords();
    GameButton::Update();
    if (m_costText) m_costText->colour = Colour::Black();
}

bool CardBase::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::panel); }

bool CardBase::Hoverable() const { return isShow && !OfferFading(); }

void CardBase::EnterEffect() {
    if (cd > 0) return;
    Music::Play(Sound::Hover);
    Burst(*PlayerCtrl::Instance()->emoParticle, entity().position() + Vec3{0, 1, 0}, 120);
}

void CardBase::Clicked() {
    MouseCtrl* mouse = MouseCtrl::Instance();
    PlayerCtrl* player = PlayerCtrl::Instance();
    if (isInCreatCard) {
        CardCtrl::Instance()->TakePick(*this);
    } else if (player->determination > 0 && cd <= 0 && !OfferFading()) {
        if (mouse->isMobile) mouse->entity().SetPosition(MouseCtrl::parkedPosition);
        isChange = true;
        player->determination--;
        Music::Play(Sound::Hover);
        entity().Get<TriggerArea>()->enabled = false;
        if (m_sprite) m_sprite->sortingOrder = 0;
        ChangeCard();
    }
}

void CardBase::OnTriggerExit(Entity& other) {
    if (!IsPanelPointer(other) || !isShow) return;
    if (!OfferFading()) TweenScale(entity(), kRestScale, 0.2f);
    isOn = false;
}

void CardBase::ChangeCard() { StartSequence(_ChangeCard()); }

Sequence CardBase::_ChangeCard() {
    Entity& self = entity();
    TweenScale(self, 0, 0.3f);
    CardCtrl* cards = CardCtrl::Instance();
    std::vector<Ref<Entity>>& offer = isArrow ? cards->arrow6Cards : cards->noArrow6Cards;
    std::vector<Ref<Entity>> candidates;
    for (const Ref<Entity>& card : isArrow ? cards->arrowCard : cards->noArrowCard)
        if (!Offered(offer, card->Get<CardBase>()->cardNum)) candidates.push_back(card);
    if (candidates.empty()) {
        Log::Warning("无可用卡牌");
        co_return;
    }

    Entity& fresh = *Instantiate(*candidates[Random::Range(0, static_cast<int>(candidates.size()))], self.parent());
    showCard = fresh.ref();
    EraseEntry(offer, self);
    // Out of the day's offer at once: a day that starts before this card is destroyed must
    // not take it into the deck.
    EraseEntry(EmotionCtrl::Instance()->dayChooseCard, self);
    offer.push_back(showCard);
    CardBase& next = *fresh.Get<CardBase>();
    next.isShow = true;
    fresh.Get<TriggerArea>()->enabled = false;
    fresh.localScale = Vec3::One() * kRestScale;

    // The card it brings grows in only while the offer lasts; parked meanwhile, it is the
    // deck's and keeps its deck size.
    auto growing = [this] { return showCard && showCard->Get<CardBase>()->isShow && !OfferFading(); };
    co_await NextFrame{};
    if (showCard) EmotionCtrl::Instance()->dayChooseCard.push_back(showCard);
    if (growing()) {
        Burst(*PlayerCtrl::Instance()->emoParticle, showCard->position() + Vec3{0, 1, 0}, 120);
        TweenScale(*showCard, 210, 0.2f);
    }
    co_await Wait{0.2};
    if (growing()) TweenScale(*showCard, kHoverScale, 0.2f);
    co_await Wait{0.2};
    if (growing()) showCard->Get<TriggerArea>()->enabled = true;
    co_await NextFrame{};
    if (growing() && !showCard->Get<CardBase>()->isOn) TweenScale(*showCard, kRestScale, 0.2f);
    co_await Wait{0.5};
    Destroy(&self);
}
