// The dispatch of a played card, the energy it grants, its small animations and the
// enchantment sequence that follows every play.
#include "脚本/CardEffect.h"

#include <array>
#include <string>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "脚本/CardBase.h"
#include "脚本/CardEffectTable.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/EmotionWalk.h"
#include "脚本/Ground.h"
#include "脚本/HandManager.h"
#include "脚本/HurtNumber.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/Pulse.h"
#include "脚本/本地化/LanguageCtrl.h"

void CardEffect::UseEffect() {
    const CardBase& card = Card();
    // Delayed calls belong to this entity: they are dropped with the card.
    Invoke([this, number = card.cardNum] { RunEffect(number); }, 0);
    // The number is copied now, and 0 means no extra effect. A composed card with numbers 1 and 14
    // places its emotion at once, draws at 0.3 s and reaches its enchantments at 0.5 s.
    if (card.extraCardNum > 0) Invoke([this, number = card.extraCardNum] { RunEffect(number); }, 0.3f);
    StartSequence(TriggerEnchantment());
}

void CardEffect::RunEffect(int number) {
    if (const EffectRule* rule = FindRule(number)) (this->*rule->handler)();
}

// The amount is added as given, without a cap here; a grant of 0 still plays the sound and floats
// "+0".
void CardEffect::GetEnergy(int energy) {
    Music::Play(Sound::Heart);
    PlayerCtrl::Instance()->energy += energy;
    Entity& display = *PlayerCtrl::Instance()->energyShow;
    StartSequence(ScaleChangeObj(display.ref(), 1.3f));
    const char* unit = LanguageCtrl::Instance()->isEnglish ? "Energy" : "精力";
    Announce(display, std::string("+").append(std::to_string(energy)).append(unit));
}

void CardEffect::Announce(Entity& at, const std::string& text) {
    auto* player = PlayerCtrl::Instance();
    Entity* number = HurtNumber::Float(*player->addNumber, at.position(), text);
    if (auto* label = number->GetInChildren<Text>()) label->sortingOrder = 100;
    Destroy(Instantiate(*player->emoParticle, at.position()), 1);
}

Sequence CardEffect::ScaleChangeObj(Ref<Entity> obj, float scale) { return PulseScale(obj, scale, 0.2f); }

Sequence CardEffect::TriggerEnchantment() {
    // Starts after the extra effect at 0.3 s, though sequences begun by either effect may still be
    // running.
    co_await Wait(0.5);
    CardBase& card = Card();
    if (card.isConsume) {
        card._isConsume = true;
        // The played card is a clone: this marks the deck card it came from and its copies.
        for (const Ref<Entity>& entry : PlayerCtrl::Instance()->deck) {
            CardBase* other = entry ? entry->Get<CardBase>() : nullptr;
            // Both numbers must match: consuming a card composed of 1 and 14 leaves a plain card 1
            // in the deck unmarked.
            if (other && other->isConsume && other->cardNum == card.cardNum && other->extraCardNum == card.extraCardNum)
                other->_isConsume = true;
        }
    }
    if (card.isDamage) HurtEveryNegative(3);
    if (card.isDraw) HandManager::Instance()->DrawCard(3);
    co_await Wait(0.2);
    // Comes on top of isDamage: a card of cost 0 with both deals 3 to every negative emotion, then
    // 2 more 0.2 s later.
    if (PlayerCtrl::Instance()->haveCardDamage && Card().energy == 0) HurtEveryNegative(2);
}

void CardEffect::HurtEveryNegative(int damage) {
    auto& list = EmotionCtrl::Instance()->nagEmoList;
    // Going backwards, an emotion that leaves the list when hurt does not shift those still to be
    // visited.
    for (int i = LastIndex(list); i >= 0; --i)
        if (Emotion* e = EmotionAt(list, i)) e->Hurt(damage, false);
}

CardBase& CardEffect::Card() const { return *entity().Get<CardBase>(); }

// Effects with a target rely on this nullptr to do nothing when the card has no target or its tile
// is empty.
Emotion* CardEffect::TargetEmotion() const {
    const Ref<Entity>& tile = Card().target;
    if (!tile) return nullptr;
    const Ref<Entity>& standing = tile->Get<Ground>()->emotion;
    return standing ? standing->Get<Emotion>() : nullptr;
}
