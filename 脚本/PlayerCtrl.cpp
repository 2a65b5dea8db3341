/*
 * Keeps the player's numbers and card lists and mirrors them to the displays. Start copies the
 * starting cards into the deck, ResetDeck feeds the deck's usable cards into the draw pile over
 * time, and Update clamps the values, refreshes the two counts and writes the texts and the health
 * bar. The fields are public and changed directly, so a change is clamped and shown at the next
 * Update.
 */
#include "脚本/PlayerCtrl.h"

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/ChildParts.h"
#include "脚本/HandManager.h"

Entity* PlayerCtrl::CardSlot() {
    PlayerCtrl* player = Instance();
    // Null stands for two cases: no player in the scene, or a slot reference that is empty.
    return player ? player->cardSlot.Get() : nullptr;
}

void PlayerCtrl::Describe(Fields& f) {
    f("deckNum", deckNum);
    f("haveCardNum", haveCardNum);
    f("maxEnergy", maxEnergy);
    f("energy", energy);
    f("drawNum", drawNum);
    f("freeCard", freeCard);
    f("health", health);
    f("fullDetermination", fullDetermination);
    f("determination", determination);
    f("isOver", isOver);
    f("energyText", energyText);
    f("heart", heart);
    f("cardSlot", cardSlot);
    f("energyShow", energyShow);
    f("drawPile", drawPile);
    f("deck", deck);
    f("deckArrow", deckArrow);
    f("deckNoArrow", deckNoArrow);
    f("haveCard", haveCard);
    f("deckCardUI", deckCardUI);
    f("NagEmoList", NagEmoList);
    f("PosEmoList", PosEmoList);
    f("haveSuperHappy", haveSuperHappy);
    f("haveSuperExcited", haveSuperExcited);
    f("haveSuperBrave", haveSuperBrave);
    f("haveSuperProud", haveSuperProud);
    f("haveAddBuff", haveAddBuff);
    f("haveCardDamage", haveCardDamage);
    f("haveEmoCreat", haveEmoCreat);
    f("happy", happy);
    f("excited", excited);
    f("brave", brave);
    f("proud", proud);
    f("bored", bored);
    f("sad", sad);
    f("angry", angry);
    f("awkward", awkward);
    f("confused", confused);
    f("fear", fear);
    f("loneliness", loneliness);
    f("guilty", guilty);
    f("exhaustion", exhaustion);
    f("hate", hate);
    f("emoLock", emoLock);
    f("posHeartBullet", posHeartBullet);
    f("nagHeartBullet", nagHeartBullet);
    f("posHurtNumber", posHurtNumber);
    f("nagHurtNumber", nagHurtNumber);
    f("addNumber", addNumber);
    f("emoParticle", emoParticle);
    f("hurtParticle", hurtParticle);
    f("UIParticle", UIParticle);
    f("exciedBoomParticle", exciedBoomParticle);
    f("deathBone", deathBone);
}

bool PlayerCtrl::IsLive(const Ref<Entity>& card) {
    if (card) return true;
    Log::Warning("牌组里的一张卡牌已不存在，跳过");
    return false;
}

// Each starting card goes into two lists: the deck and, by its isArrow, either deckArrow or
// deckNoArrow. CardCtrl's instance must exist by now.
void PlayerCtrl::Start() {
    for (const Ref<Entity>& card : CardCtrl::Instance()->startCard) {
        (card->Get<CardBase>()->isArrow ? deckArrow : deckNoArrow).push_back(card);
        deck.push_back(card);
    }
}

void PlayerCtrl::Update() {
    // Clamped before the bar and the text are written, so neither shows a negative health.
    if (health < 0) health = 0;
    deckNum = static_cast<int>(deck.size());
    haveCardNum = static_cast<int>(haveCard.size());

    // The displays are looked up once and kept while their entities live.
    if (!m_pileText) m_pileText = LabelOf(*HandManager::Instance()->spawnPoint)->Get<Text>();
    if (!m_energyText) m_energyText = energyText->Get<Text>();
    if (!m_healthFill) m_healthFill = ChildOf(*heart, HeartPart::fill)->Get<Image>();
    if (!m_healthText) m_healthText = ChildOf(*heart, HeartPart::text)->Get<Text>();

    m_pileText->text = std::to_string(haveCardNum);
    // Clamped before it is shown: a negative energy is never displayed.
    if (energy < 0) energy = 0;
    m_energyText->text = std::to_string(energy) + "/" + std::to_string(maxEnergy);
    // The float divisor keeps the fraction: health 45 fills 0.45 of the bar, where an integer
    // division would give 0.
    m_healthFill->fillAmount = health / 100.f;
    m_healthText->text = std::to_string(health);
}

// Appends to whatever haveCard already holds, so a caller that wants a fresh pile has to empty it
// first.
void PlayerCtrl::ResetDeck() { StartSequence(_ResetDeck()); }

Sequence PlayerCtrl::_ResetDeck() {
    // Each step is due 0.025 s after the previous one was due, not after the frame that ran
    // it, so that frames longer than a step do not stretch the refill.
    const double start = Time::time();
    // deckNum lags the deck by a frame; the deck's own size keeps the walk inside it.
    for (int index = 0; index < deckNum && index < static_cast<int>(deck.size()); ++index) {
        Ref<Entity> card = deck[index];
        // A dead or consumed card is left out of the pile but still takes up its step of the
        // refill.
        if (IsLive(card) && !card->Get<CardBase>()->_isConsume) haveCard.push_back(card);
        // Waits for what is left until the step's due time. Index 1 is due at start + 0.05:
        // reached at start + 0.03 it waits 0.02, reached at start + 0.06 the result is -0.01, a
        // step already overdue.
        co_await Wait{start + 0.025 * (index + 1) - Time::time()};
    }
}
