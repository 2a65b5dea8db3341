// A card: its numbers and flags, and how a card entity in the hand shows its cost, eases to
// the resting place the hand gives it, reacts to the pointer and previews its emotion.
// Relies on PlayerCtrl (energy, free-card flag) and MouseCtrl (the pointer's card).
#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Tween.h"
#include "脚本/CardNumbers.h"
#include "脚本/GameTypes.h"

class SpriteRenderer;
class Text;

class CardBase : public Behaviour, public CardNumbers {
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
    bool isOn = false;

    void Describe(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// A shown card grows under the pointer in panel mode.
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    /// Fills the placeholders of the description text with the card's numbers.
    void UpdateCardText();
    /// `text` with every placeholder whose number is above 0 filled in.
    std::string FillPlaceholders(std::string text) const;
    /// Starts the swap of a shown card.
    void ChangeCard();
    /// A card of the morning's offer gives way to another of the pool it came from.
    Sequence _ChangeCard();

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

    // Looked up in Start: the texts and sprites the card recolours and sorts every frame.
    Ref<SpriteRenderer> m_sprite;
    Ref<Text> m_titleText, m_descriptionText, m_costText;
    Ref<SpriteRenderer> m_badgeSprite, m_pictureSprite;
};
