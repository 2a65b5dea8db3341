// The cycle every button of the game shares: it grows under the pointer tags it accepts, takes
// the click in the frame step (HoverClicked's rule) and, unless it answers a click its own way,
// plays the click sound and presses in before its own steps. The hooks are what buttons differ
// in. Relies on MouseCtrl (touch mode), Music and PlayerCtrl (the particle).
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "脚本/Sound.h"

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
    /// How a button grows under the pointer and sounds when it is clicked.
    struct Feel {
        float hoverScale = 1.2f;
        float restScale = 1;
        /// Leaving eases back only a button that is on; otherwise any button the pointer leaves.
        bool leaveNeedsOn = true;
        Sound clickSound = Sound::Click;
    };
    GameButton() = default;
    explicit GameButton(const Feel& feel) : m_feel(feel) {}

    virtual bool Accepts(const std::string& tag) const = 0;
    /// False while the button neither grows nor turns on under the pointer.
    virtual bool Hoverable() const { return true; }
    /// False while the button may not be clicked for a reason of its own.
    virtual bool Ready() const { return true; }
    /// The pointer is a finger, which clicks by reaching the button.
    virtual bool IsMobile() const;
    /// What the button shows when the pointer arrives, besides growing: the particle and sound 2.
    virtual void EnterEffect();
    /// What a click does: by default the button turns off, sounds, presses in, then runs Steps.
    virtual void Clicked();
    /// Runs in the frame of the click, before the press-in.
    virtual void BeginClick() {}
    /// The button's own steps, after the press-in.
    virtual Sequence Steps();

private:
    Sequence Click();
    Feel m_feel;
};
