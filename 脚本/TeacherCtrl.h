// The tutorial panel's next and previous buttons: they turn the pages one at a time, dim
// themselves at either end, and the next button reveals the start button at the last page.
// Relies on the panel's layout (child 0 the pages, child 3 the start button), MouseCtrl,
// Music and PlayerCtrl (the particles).
#pragma once
#include "platform/Behaviour.h"

class Group;

class TeacherCtrl : public Behaviour {
    MW_BEHAVIOUR(TeacherCtrl)
public:
    Ref<Entity> otherPage;  ///< the other page button
    bool isNext = false;
    Ref<Entity> startBtn;  ///< the start button once revealed
    bool isOn = false;

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Entity& other) override;
    void OnTriggerExit(Entity& other) override;

    void NextPage();
    void PreviousPage();
    /// The pointer could click this button now (the arrow keys ask).
    bool TakesClick() const;
    /// Turns the page as a click does.
    void Press();

private:
    Sequence MoveIn();
    Sequence InsStartBtn();
    /// Shows page `to` in place of page `from`, sliding in from `offset` beside `from`.
    void Turn(int from, int to, float offset);
    /// A dimmed button shows at 0.3 and lets the pointer through.
    static void SetLit(Entity& button, bool lit);
    Entity& Pages() const;
};
