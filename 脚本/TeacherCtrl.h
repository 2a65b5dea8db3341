// The tutorial panel's next and previous buttons: they turn the pages one at a time, dim
// themselves at either end, and the next button reveals the start button at the last page.
// A click turns the page without a press-in, and the button stays on for the next click.
// Relies on the panel's layout (TutorialPart), Music and PlayerCtrl (the particles).
#pragma once
#include "脚本/UI/GameButton.h"

class TeacherCtrl : public GameButton {
    MW_BEHAVIOUR(TeacherCtrl)
public:
    Ref<Entity> otherPage;  ///< the other page button
    bool isNext = false;
    Ref<Entity> startBtn;  ///< the start button once revealed

    TeacherCtrl() : GameButton({.hoverScale = 1.1f, .leaveNeedsOn = false}) {}
    void Describe(Fields& f) override;
    void Start() override;

    void NextPage();
    void PreviousPage();

protected:
    bool Accepts(const std::string& tag) const override;
    /// A dimmed button neither reacts nor turns a page.
    bool Hoverable() const override { return Lit(); }
    bool Ready() const override { return Lit(); }
    void EnterEffect() override;
    void Clicked() override;

private:
    bool Lit() const;
    Sequence MoveIn();
    Sequence InsStartBtn();
    /// Shows page `to` in place of page `from`, sliding in from `offset` beside `from`.
    void Turn(int from, int to, float offset);
    /// A dimmed button shows at 0.3 and lets the pointer through.
    static void SetLit(Entity& button, bool lit);
    Entity& Pages() const;
};
