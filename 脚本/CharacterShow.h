// A character's card: a choice card on the character panel (with its glow; picked by a
// click, or on touch by the touch itself) or, with isShow, the detail card of a character in
// a slot. One pick at a time: while a pick runs, and for cards no longer on offer, picks are
// refused, so exactly one character is granted and the turn goes on once.
// Relies on CardCtrl, Character, RoundCtrl, MouseCtrl, PlayerCtrl and Music.
#pragma once
#include "脚本/UI/GameButton.h"

class CharacterShow : public GameButton {
    MW_BEHAVIOUR(CharacterShow)
public:
    Ref<Entity> character;  ///< the Character template this card grants
    bool isShow = false;    ///< a detail card rather than a choice card

    // A choice card rests at 200, the panel's card size.
    CharacterShow() : GameButton({.hoverScale = 240, .restScale = 200, .leaveNeedsOn = false}) {}
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    /// The pick: the other cards go, the panel closes, the character joins, the turn starts.
    Sequence ClosePanel();
    /// The character joins, flying in from this card.
    void InsCharacter();

protected:
    bool Accepts(const std::string& tag) const override;
    /// On offer in CardCtrl.choiceList, and no pick of the panel under way.
    bool Ready() const override;
    void EnterEffect() override;
    /// The pick, without a press-in: ClosePanel.
    void Clicked() override;

private:
    void SortChildren();
};
