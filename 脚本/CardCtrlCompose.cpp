// The night's composition, CardCtrl's other half: four picks, each from three offered cards,
// and the card built from them with its enchantment.
#include <string>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/CardEnchantment.h"
#include "脚本/ChildParts.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/MouseCtrl.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
constexpr Vec3 kParked{99, 99, 0};

bool HasAny(int a, int b) { return a > 0 || b > 0; }

void SetText(Entity& label, const std::string& text) { label.Get<Text>()->text = text; }

/// A card's text as one part of the composed text: in Chinese the separator is the full stop
/// that ends it, so its own is dropped rather than doubled.
std::string Sentence(std::string text, bool english) {
    const std::string stop = "。";
    if (!english && text.ends_with(stop)) text.erase(text.size() - stop.size());
    return text;
}

/// The blank card it is built from shows no badge until it has a cost.
void SetCost(Entity& card, int energy) {
    Entity& badge = *ChildOf(card, CardPart::badge);
    badge.SetActive(true);
    SetText(*LabelOf(badge), std::to_string(energy));
}
}  // namespace

Entity* CardCtrl::CompositionLabel(CompositionPart part) const {
    return ChildOf(*ChildOf(*sleepPanel, SleepPart::composition), part);
}

Ref<Entity>* CardCtrl::NextPick() {
    // Without a record of the day the card is built without a base, so that the night goes on.
    if (!cardBase && !recordEvent.empty()) return &cardBase;
    for (Ref<Entity>* pick : {&cardEffect1, &cardEffect2, &cardExtra})
        if (!*pick) return pick;
    return nullptr;
}

void CardCtrl::InsCardChoose() {
    auto fade = [this](CompositionPart label, float alpha, float seconds) {
        TweenAlpha(*CompositionLabel(label), alpha, seconds);
    };
    PlayerCtrl* player = PlayerCtrl::Instance();
    Ref<Entity>* pick = NextPick();
    if (pick == &cardBase) {
        fade(CompositionPart::baseLabel, 1, 0.3f);
        StartSequence(_InsChoose(recordEvent));
    } else if (pick == &cardEffect1) {
        fade(CompositionPart::baseLabel, 0, 0.3f);
        fade(CompositionPart::effectsLabel, 1, 0.3f);
        StartSequence(_InsChoose(player->deckArrow));
    } else if (pick == &cardEffect2) {
        StartSequence(_InsChoose(player->deckNoArrow));
    } else if (pick == &cardExtra) {
        fade(CompositionPart::effectsLabel, 0, 0.3f);
        fade(CompositionPart::enchantmentLabel, 1, 0.3f);
        std::vector<Ref<Entity>> pool = cardEnchantment;
        const CardBase& first = *cardEffect1->Get<CardBase>();
        if (HasAny(first.buff, first.buff1)) pool.push_back(extraBuff);
        if (HasAny(first.debuff, first.debuff1) || HasAny(first.damage, first.damage1)) pool.push_back(extraDebuff);
        if (HasAny(first.InsHealth, first.InsHealth1)) pool.push_back(extraHealth);
        StartSequence(_InsChoose(pool));
    } else {
        fade(CompositionPart::enchantmentLabel, 0, 0.3f);
        fade(CompositionPart::heading, 0, 0.3f);
        fade(CompositionPart::doneLabel, 1, 0.5f);
        EmotionCtrl::Instance()->InsOverNightBtn();
        StartSequence(InsFinalCard());
    }
}

Sequence CardCtrl::_InsChoose(std::vector<Ref<Entity>> pool) {
    chooseCard.clear();
    const std::vector<Ref<Entity>> offer = GetRandomDistinctItems(std::move(pool), 3);
    m_offerSize = static_cast<int>(offer.size());
    for (int i = 0; i < m_offerSize; ++i) {
        Music::Play(Sound::Hover);
        Entity* slot = ChildOf(*ChildOf(*sleepPanel, SleepPart::composition), CompositionPart::offers)->GetChild(i);
        Entity* clone = Instantiate(*offer[i], slot);
        clone->SetPosition(slot->position());
        CardBase& base = *clone->Get<CardBase>();
        base.isShow = true;
        base.isInCreatCard = true;
        chooseCard.push_back(clone->ref());
        Burst(*PlayerCtrl::Instance()->emoParticle, clone->position() + Vec3{0, 1, 0}, 110);
        clone->localScale = Vec3::One() * 150;
        Ref<Entity> card = clone->ref();
        co_await NextFrame{};
        if (!card) continue;
        TweenScale(*card, 210, 0.2f);
        co_await Wait{0.2};
        if (card) TweenScale(*card, 150, 0.2f);
    }
}

void CardCtrl::TakePick(CardBase& card) {
    // A pick waits for the whole offer, which is three cards unless the pool held fewer.
    if (m_offerSize == 0 || static_cast<int>(chooseCard.size()) != m_offerSize || card.cd > 0) return;
    Ref<Entity>* pick = NextPick();
    if (!pick) return;
    card.isChange = true;
    MouseCtrl* mouse = MouseCtrl::Instance();
    if (mouse->isMobile) mouse->entity().SetPosition(MouseCtrl::parkedPosition);
    Entity& picked = card.entity();
    *pick = picked.ref();
    // Parked at the size it was shown: grown to the canvas's card scale outside the canvas, as
    // its hover tween or the pointer leaving it would do, it would cover the view.
    KillTweens(picked);
    picked.Get<TriggerArea>()->enabled = false;
    picked.SetPosition(kParked);
    picked.SetParent(nullptr, true);
    for (const Ref<Entity>& other : chooseCard) {
        if (!other || other.Get() == &picked) continue;
        other->Get<CardBase>()->isChange = true;
        other->Get<TriggerArea>()->enabled = false;
        other->Get<SpriteRenderer>()->sortingOrder = 0;
        Destroy(other.Get());
    }
    InsCardChoose();
}

Sequence CardCtrl::InsFinalCard() {
    co_await Wait{0.4};
    Music::Play(Sound::Fanfare);
    Entity& card = *Instantiate(*customCard, canvas.Get());
    FinalCard = card.ref();
    card.SetPosition({card.position().x, -2, card.position().z});
    card.localScale = Vec3{};
    CardBase& base = *card.Get<CardBase>();
    base.isShow = true;
    card.Get<TriggerArea>()->enabled = false;
    card.Get<SpriteRenderer>()->sortingOrder = 110;

    if (cardBase) {
        SetText(*ChildOf(card, CardPart::title), ChildOf(*cardBase, CardPart::title)->Get<Text>()->text);
        ChildOf(card, CardPart::picture)->Get<SpriteRenderer>()->sprite =
            ChildOf(*cardBase, CardPart::picture)->Get<SpriteRenderer>()->sprite;
    }
    const CardBase& first = *cardEffect1->Get<CardBase>();
    const CardBase& second = *cardEffect2->Get<CardBase>();
    SetCost(card, first.energy + second.energy);
    const bool english = LanguageCtrl::Instance()->isEnglish;
    SetText(*ChildOf(card, CardPart::description),
            Sentence(first.startText, english) + (english ? " " : "。") + Sentence(second.startText, english) +
                (english ? " <color=#CD4F39>" : "。<color=#CD4F39>") + cardExtra->Get<CardBase>()->startText);

    base.isArrow = true;
    base.arrowType = first.arrowType;
    base.cardNum = first.cardNum;
    base.extraCardNum = second.cardNum;
    base.energy = first.energy + second.energy;
    base.buff = first.buff;
    base.debuff = first.debuff;
    base.InsHealth = first.InsHealth;
    base.damage = first.damage;
    // The second effect runs without a target and reads the numbers with suffix 1, where a
    // card without an arrow keeps them.
    base.buff1 = second.buff1;
    base.debuff1 = second.debuff1;
    base.InsHealth1 = second.InsHealth1;
    base.damage1 = second.damage1;

    const CardEnchantment& change = *cardExtra->Get<CardEnchantment>();
    change.Apply(base);
    SetCost(card, base.energy);
    if (change.enchantment == enchantment::recall) RecallCopy(card);

    Ref<Entity> built = card.ref();
    co_await NextFrame{};
    co_await Wait{0.1};
    if (!built) co_return;
    built->Get<CardBase>()->UpdateCardText();
    TweenScale(*built, 250, 2);
    co_await Wait{1.5};
    if (built) _cardLight = Instantiate(*cardLight, built->position() + Vec3{0, 2.5f, 0})->ref();
}

void CardCtrl::RecallCopy(Entity& card) {
    Ref<Entity> copy = Instantiate(card, kParked)->ref();
    Invoke(
        [copy] {
            if (!copy) return;
            CardBase& base = *copy->Get<CardBase>();
            base.UpdateCardText();
            base.isShow = false;
            copy->Get<TriggerArea>()->enabled = true;
            copy->localScale = Vec3::One();
            PlayerCtrl::Instance()->deck.push_back(copy);
        },
        0.1f);
}
