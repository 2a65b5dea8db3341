// The cycle that the game scene's buttons share: hover under the pointer tags a button
// accepts, the click in the frame step, and the press-in that begins every click before the
// button's own steps. Relies on MouseCtrl (touch mode), Music and PlayerCtrl (the particle).
#pragma once
#include <string>

#include "platform/Behaviour.h"

class GameButton : public Behaviour {
public:
    bool isOn = false;  ///< the pointer is on the button and it is ready to be clicked

    void Describe(Fields& f) override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    /// A burst of the player's button particle at the button, gone after 1 s.
    void InsParticle();
    /// The pointer could click the button now: it is shown, its area is on, it takes the
    /// pointer's mode and it is ready. Keys press only such a button.
    bool TakesClick() const;
    /// The click, as the pointer gives it.
    void Press();

protected:
    virtual bool Accepts(const std::string& tag) const = 0;
    /// What the button shows when the pointer arrives, besides growing: the particle and sound 2.
    virtual void EnterEffect();
    /// Runs in the frame of the click, before the press-in.
    virtual void BeginClick() {}
    /// The button's own steps, after the press-in.
    virtual Sequence Steps();
    /// False while the button may not be clicked for a reason of its own.
    virtual bool Ready() const { return true; }

private:
    Sequence Click();
};
