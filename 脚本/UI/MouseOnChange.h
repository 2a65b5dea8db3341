// The end-turn button: grows while the pointer rests on it and ends the player's turn when
// its on-screen area is clicked, if ending is allowed. Relies on RoundCtrl, MouseCtrl, PlayerCtrl.
#pragma once
#include "platform/Behaviour.h"

class MouseOnChange : public Behaviour {
    MW_BEHAVIOUR(MouseOnChange)
public:
    void Describe(Fields& f) override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    /// Ends the turn unless the turn is not the player's, a panel is open, the game is paused
    /// or over. The click and the end-turn keys come here alike.
    void EndTurn();

private:
    /// Its area is on and the pause does not hold it.
    bool Ready() const;
    /// The press started on the button's on-screen area.
    bool m_pressed = false;
};
