// The playing field's button that opens the deck view: the whole deck or the draw pile, laid
// out card by card in the panel's slots. Works in play mode only and not while a turn changes.
// Relies on PlayerCtrl (the deck, the shown cards), RoundCtrl and the panel's close button.
#pragma once
#include "脚本/UI/GameButton.h"

class DeckShow : public GameButton {
    MW_BEHAVIOUR(DeckShow)
public:
    bool isAll = false;  ///< true: the whole deck; false: the draw pile
    Ref<Entity> deckUI;  ///< the deck view panel

    void Describe(Fields& f) override;
    void Update() override;

    /// Lays the cards out in the panel, then lets its close button work.
    void ShowDeck();
    Sequence _ShowDeck();

protected:
    bool Accepts(const std::string& tag) const override;
    void EnterEffect() override {}  ///< grows only: no particle, no sound
    void BeginClick() override;
};
