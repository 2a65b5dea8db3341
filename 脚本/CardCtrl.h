// The card pools, the record cards of desk events and the choice screens: the character
// choice, the morning's offer of twelve cards and the night's composition of a new card.
// Relies on PlayerCtrl (the deck), MouseCtrl, Music, EmotionCtrl (the night's button),
// CardEnchantment and LanguageCtrl.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "脚本/ChildParts.h"

class CardBase;

class CardCtrl : public Behaviour {
    MW_BEHAVIOUR(CardCtrl)
public:
    Ref<Entity> characterPanel;              ///< group alpha; child 0's child 0 holds three slots
    Ref<Entity> characterBox;                ///< children 0 and 1: the two character slots
    Ref<Entity> sleepPanel;                  ///< the night panel; its child 1 is the composition area
    Ref<Entity> customCard;                  ///< the blank card of records and composed cards
    Ref<Entity> canvas;                      ///< the panels' canvas, where tonight's composed card shows
    Ref<Entity> cardLight;                   ///< the glow behind composed cards and offered characters
    Ref<Entity> _cardLight;                  ///< the glow behind tonight's composed card
    std::vector<Ref<Entity>> arrowCard;      ///< the pool of aimed cards
    std::vector<Ref<Entity>> noArrowCard;    ///< the pool of cards played by dragging
    std::vector<Ref<Entity>> startCard;      ///< the starting deck
    std::vector<Ref<Entity>> recordEvent;    ///< record cards of the desk events seen today
    std::vector<Ref<Entity>> characterList;  ///< choice cards of the characters not yet offered
    std::vector<Ref<Entity>> cardEnchantment;
    Ref<Entity> extraBuff, extraDebuff, extraHealth;
    Ref<Entity> cardBase, cardEffect1, cardEffect2, cardExtra;  ///< the night's picks
    Ref<Entity> FinalCard;                                      ///< the card composed tonight
    std::vector<Ref<Entity>> arrow6Cards, noArrow6Cards;        ///< the morning's offer by kind
    std::vector<Ref<Entity>> chooseCard;                        ///< the composition's cards on offer
    std::vector<Ref<Entity>> choiceList;                        ///< the choice cards on the panel now
    /// What a record card says it gives the card composed from it, in Chinese and in English.
    std::string recordText, englishRecordText;

    MW_INSTANCE(CardCtrl)
    void Describe(Fields& f) override;

    /// Up to `number` entries of `source`, distinct by position, in random order.
    template <class T>
    static std::vector<T> GetRandomDistinctItems(std::vector<T> source, int number);
    /// The record card of a desk event, parked off screen until the night's composition.
    void InsEventCard(Sprite sprite, const std::string& name);
    /// Opens the character choice: up to three characters never offered before.
    void InsCharacterChoose();
    Sequence _InsCharacterChoose();
    /// From the opening of the character choice until its pick.
    bool IsCharacterOfferOpen() const { return m_isCharacterOfferOpen; }
    /// A pick ends the offer: no further card appears or grows, and no other can be picked.
    void CloseCharacterOffer() { m_isCharacterOfferOpen = false; }

    /// Six aimed and six unaimed templates for the morning, aimed ones first.
    std::vector<Ref<Entity>> Random12Cards();
    /// The composition's next step: the next offer, or the card once all picks are made.
    void InsCardChoose();
    /// A click on an offered card of the composition.
    void TakePick(CardBase& card);
    Sequence _InsChoose(std::vector<Ref<Entity>> pool);
    /// The composed card, grown in on the night panel once every pick is made.
    Sequence InsFinalCard();

private:
    Entity* CompositionLabel(CompositionPart part) const;
    /// The pick the composition makes next, or nullptr once the four are made.
    Ref<Entity>* NextPick();
    /// The copy a recall enchantment adds to the deck, ready 0.1 s after it is made.
    void RecallCopy(Entity& card);
    /// The number of cards the current offer shows once it is whole.
    int m_offerSize = 0;
    bool m_isCharacterOfferOpen = false;
};

template <class T>
std::vector<T> CardCtrl::GetRandomDistinctItems(std::vector<T> source, int number) {
    for (int n = static_cast<int>(source.size()); n >= 2; --n) std::swap(source[n - 1], source[Random::Range(0, n)]);
    source.resize(std::min(source.size(), static_cast<std::size_t>(std::max(number, 0))));
    return source;
}
