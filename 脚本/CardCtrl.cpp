/*
 * Makes the record cards of desk events and runs the character choice. A record card is cloned
 * from the blank card, filled in and stored in recordEvent, the pool from which the night's
 * composition offers its base. The character choice is a sequence that draws templates out of
 * characterList and puts their clones on the panel; m_isCharacterOfferOpen is the signal between
 * it and the pick, since closing the offer ends the loop and the growing of cards.
 */
#include "脚本/CardCtrl.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/Burst.h"
#include "脚本/CardBase.h"
#include "脚本/ChildParts.h"
#include "脚本/Music.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
constexpr Vec3 kOffScreen{99, 99, 0};
}  // namespace

void CardCtrl::Describe(Fields& f) {
    f("characterPanel", characterPanel);
    f("characterBox", characterBox);
    f("sleepPanel", sleepPanel);
    f("customCard", customCard);
    f("canvas", canvas);
    f("cardLight", cardLight);
    f("_cardLight", _cardLight);
    f("arrowCard", arrowCard);
    f("noArrowCard", noArrowCard);
    f("startCard", startCard);
    f("recordEvent", recordEvent);
    f("characterList", characterList);
    f("cardEnchantment", cardEnchantment);
    f("extraBuff", extraBuff);
    f("extraDebuff", extraDebuff);
    f("extraHealth", extraHealth);
    f("cardBase", cardBase);
    f("cardEffect1", cardEffect1);
    f("cardEffect2", cardEffect2);
    f("cardExtra", cardExtra);
    f("FinalCard", FinalCard);
    f("arrow6Cards", arrow6Cards);
    f("noArrow6Cards", noArrow6Cards);
    f("chooseCard", chooseCard);
    f("choiceList", choiceList);
    f("recordText", recordText);
    f("englishRecordText", englishRecordText);
}

void CardCtrl::InsEventCard(Sprite sprite, const std::string& name) {
    Entity* card = Instantiate(*customCard, kOffScreen);
    card->Get<CardBase>()->isShow = true;
    ChildOf(*card, CardPart::title)->Get<Text>()->text = name;
    // The blank card says nothing of its own: a record reads like any card, by what it gives.
    ChildOf(*card, CardPart::description)->Get<Text>()->text =
        LanguageCtrl::Instance()->isEnglish ? englishRecordText : recordText;
    ChildOf(*card, CardPart::picture)->Get<SpriteRenderer>()->sprite = sprite;
    recordEvent.push_back(card);
}

void CardCtrl::InsCharacterChoose() { StartSequence(_InsCharacterChoose()); }

Sequence CardCtrl::_InsCharacterChoose() {
    // Raised before the first wait, so the offer already counts as open while the panel fades in.
    m_isCharacterOfferOpen = true;
    Music::Play(Sound::Fanfare);
    SetPanelMode(true);
    TweenAlpha(*characterPanel, 1, 0.3f);
    co_await Wait{0.3};

    const std::vector<Ref<Entity>> offered = GetRandomDistinctItems(characterList, 3);
    // The whole draw leaves the pool before the first card appears, so a pick made on card one
    // also uses up the two never shown. With two characters left, both are drawn and the third
    // slot stays empty.
    for (const Ref<Entity>& c : offered) characterList.erase(std::find(characterList.begin(), characterList.end(), c));

    // The cards come one after another and may be picked as they come: a pick stops the rest,
    // and a card still growing in is left to the pick, which shrinks it with the others.
    for (std::size_t i = 0; i < offered.size() && m_isCharacterOfferOpen; ++i) {
        Music::Play(Sound::Hover);
        Entity& slot = *FirstDescendant(*characterPanel, 2)->GetChild(static_cast<int>(i));
        Entity* card = Instantiate(*offered[i], &slot);
        card->SetPosition(slot.position());
        choiceList.push_back(card);
        Burst(*PlayerCtrl::Instance()->emoParticle, card->position(), 120);
        card->localScale = Vec3::One() * 150;
        // The waits below give a pick time to destroy the card, so a Ref is kept and tested after
        // each of them.
        const Ref<Entity> shown = card->ref();
        auto growing = [&] { return shown && m_isCharacterOfferOpen; };
        co_await NextFrame{};
        // The card pops: from 150 up to 250, then back to 200, where it stays.
        if (growing()) TweenScale(*shown, 250, 0.2f);
        co_await Wait{0.2};
        if (growing()) TweenScale(*shown, 200, 0.2f);
    }
}
