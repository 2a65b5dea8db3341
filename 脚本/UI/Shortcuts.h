// The keys of the game scene. Each one presses what the pointer could press at that moment,
// through the same code and guards, and does nothing when the pointer could not: Space or E
// ends the turn, Escape opens the settings or closes the open panel, Left and Right turn the
// tutorial's pages, 1 and 2 choose an open desk event's options, Enter presses the primary
// button on screen and Tab cycles the game speed. In the pause only Escape and Tab act.
// Relies on the buttons it is wired to, EventCtrl and Time.
#pragma once
#include <vector>

#include "platform/Behaviour.h"

class Shortcuts : public Behaviour {
    MW_BEHAVIOUR(Shortcuts)
public:
    Ref<Entity> endTurn;         ///< MouseOnChange
    Ref<Entity> settingsButton;  ///< OpenSetting
    /// What Escape closes, first match first: the leave question's Stay, the settings' Close,
    /// the deck view's close button.
    std::vector<Ref<Entity>> closers;
    Ref<Entity> previousPage, nextPage;  ///< TeacherCtrl
    /// What Enter presses: the tutorial's start button, Sleep, Off to School.
    std::vector<Ref<Entity>> primary;

    void Describe(Fields& f) override;
    void Update() override;

private:
    void Escape();
    void ChooseOption(int index);
};
