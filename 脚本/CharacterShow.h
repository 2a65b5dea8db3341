// A character's card: a choice card on the character panel (with its glow; picked by a
// click, or on touch by the touch itself) or, with isShow, the detail card of a character in
// a slot. One pick at a time: while a pick runs, and for cards no longer on offer, picks are
// refused, so exactly one character is granted and the turn goes on once.
// Relies on CardCtrl, Character, RoundCtrl, MouseCtrl, PlayerCtrl and Music.
#pragma once
#include "platform/Behaviour.h"

class CharacterShow : public Behaviour {
    MW_BEHAVIOUR(CharacterShow)
public:
    Ref<Entity> character;  ///< the Character template this card grants
    bool isShow = false;    ///< a detail card rather than a choice card
    bool isOn = false;

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    /// The pick: the other cards go, the panel closes, the character joins, the turn starts.
    Sequence ClosePanel();
    /// The character joins, flying in from this card.
    void InsCharacter();

private:
    /// On offer in CardCtrl.choiceList, and no pick of the panel under way.
    bool CanBePicked() const;
    void SortChildren();
};
