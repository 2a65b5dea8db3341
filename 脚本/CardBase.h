// A card: its numbers and flags, and how a card entity in the hand shows its cost, eases to
// the resting place the hand gives it, reacts to the pointer and previews its emotion. A card
// shown on a choice screen or in the deck view is a button there (CardBaseShow.cpp).
// Relies on PlayerCtrl (energy, free-card flag) and MouseCtrl (the pointer's card).
#pragma once
#include <string>
#include <vector>

#include "platform/Tween.h"
#include "脚本/CardNumbers.h"
#include "脚本/GameTypes.h"
#include "脚本/UI/GameButton.h"

class SpriteRenderer;
class Text;

class CardBase : public GameButton, public CardNumbers {
    MW_BEHAVIOUR(CardBase)
public:
    bool isShow = false;
    bool isInCreatCard = false;
    bool isUse = false;
    int startSort = 0;
    bool isFollowMouse = false;
    bool isOnHand = false;
    bool isDiscard = false;
    Vec2 startPos{};
    float startQuater = 0;  ///< degrees
    std::vector<Tween> tweenerList;
    std::string startText;
    Ref<Entity> target;
    std::vector<Tween> t0;
    bool isConsume = false;
    bool _isConsume = false;
    bool isDamage = false;
    bool isInsist = false;
    bool isDraw = false;
    Ref<Entity> emotionShow;
    int currentEnergy = 0;
    Ref<Entity> showCard;
    bool isChange = false;
    float cd = 0;
    Ref<Entity> _emoShow;

    CardBase();
    void Describe(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// A shown card grows under the pointer in panel mode (GameButton's enter) and eases back,
    /// unless the offer is fading, when it leaves.
    void OnTriggerExit(Entity& other) override;

    /// Fills the placeholders of the description text with the card's numbers.
    void UpdateCardText();
    /// `text` with every placeholder whose number is above 0 filled in.
    std::string FillPlaceholders(std::string text) const;
    /// Starts the swap of a shown card.
    void ChangeCard();
    /// A card of the morning's offer gives way to another of the pool it came from.
    Sequence _ChangeCard();

protected:
    bool Accepts(const std::string& tag) const override;
    /// Only a shown card, and not once the morning's offer begins to fade.
    bool Hoverable() const override;
    /// A shown card that is not giving way to another.
    bool Ready() const override { return isShow && !isChange; }
    void EnterEffect() override;
    /// Picks the card for the night's card, or swaps it while the morning's determination lasts.
    void Clicked() override;

private:
    Sequence languageText();
    /// The step of a card displayed on a choice screen or in the deck view.
    void ShownCardStep();
    void ShowCost();
    void SortChildren();
    void RestOrHover(bool isPointerCard);
    /// Where the card under the pointer stands at hover size: risen until it shows whole.
    Vec3 HoverPlace(float scale) const;
    void FollowPointer();
    void Preview(bool isPointerCard);
    /// Tells the glossary this card is hovered, with its description and what it must not cover.
    void ExplainWords() const;

    // Looked up in Start: the texts and sprites the card recolours and sorts every frame.
    Ref<SpriteRenderer> m_sprite;
    Ref<Text> m_titleText, m_descriptionText, m_costText;
    Ref<SpriteRenderer> m_badgeSprite, m_pictureSprite;
};
