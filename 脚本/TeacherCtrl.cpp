/*
 * Turns the tutorial's pages. Each instance serves one button, and isNext decides whether a click
 * goes forward or back; the forward one also plays the opening and reveals the start button. No
 * page number is stored: the current page is the child whose alpha is exactly 1, so a click finds
 * nothing to turn while the pages are still fading. A button dims itself at its end of the pages,
 * and each turn relights the other one.
 */
#include "脚本/PanelMode.h"
#include "脚本/ChildParts.h"
#include "脚本/TeacherCtrl.h"

#include "platform/Components.h"
#include "platform/Tween.h"
#include "脚本/Music.h"
#include "脚本/PlayerCtrl.h"

namespace {
constexpr float kDimmed = 0.3f;

// Only a fully shown page counts: a page still fading is not yet the page shown.
bool Shown(const Entity& page) { return page.Get<Group>()->alpha == 1; }

void Pulse(Entity& e, float scale) { TweenScale(e, scale, 0.1f); }
}  // namespace

void TeacherCtrl::Describe(Fields& f) {
    f("otherPage", otherPage);
    f("isNext", isNext);
    f("startBtn", startBtn);
    f("isOn", isOn);
}

void TeacherCtrl::Start() {
    if (isNext) StartSequence(MoveIn());
}

// Reached through the shared parent, so both buttons work on the same pages.
Entity& TeacherCtrl::Pages() const { return *ChildOf(*entity().parent(), TutorialPart::pages); }

Sequence TeacherCtrl::MoveIn() {
    co_await Wait{1};
    // Held as a Ref because the page may be gone after the wait; it is tested again before the
    // body fades in.
    Ref<Entity> first = FirstDescendant(Pages(), 1)->ref();
    Entity& title = *ChildOf(*first, PagePart::title);
    TweenAlpha(title, 1, 0.8f);
    // The title rises from one unit below to the height it has now, which is read before the tween
    // moves it.
    TweenPositionY(title, title.position().y, 0.8f).From(title.position().y - 1);
    co_await Wait{1};
    if (first) TweenAlpha(*ChildOf(*first, PagePart::body), 1, 0.5f);
}

bool TeacherCtrl::Accepts(const std::string& tag) const { return IsPointerTag(tag, PointerMode::panel); }

bool TeacherCtrl::Lit() const { return entity().Get<Group>()->alpha == 1; }

void TeacherCtrl::Clicked() {
    if (isNext)
        NextPage();
    else
        PreviousPage();
}

void TeacherCtrl::EnterEffect() {
    Music::Play(Sound::Hover);
    Entity* burst = Instantiate(*PlayerCtrl::Instance()->emoParticle, entity().position());
    if (auto* particles = burst->Get<Particles>()) particles->sortingOrder = 120;
    Destroy(burst, 1);
}

void TeacherCtrl::SetLit(Entity& button, bool lit) {
    auto* group = button.Get<Group>();
    group->alpha = lit ? 1 : kDimmed;
    group->blocksRaycasts = lit;
}

void TeacherCtrl::Turn(int from, int to, float offset) {
    Music::Play(Sound::Click);
    Entity& pages = Pages();
    Entity& leaving = *pages.GetChild(from);
    Entity& coming = *pages.GetChild(to);
    TweenAlpha(leaving, 0, 0.25f);
    TweenAlpha(coming, 1, 0.25f);
    // The new page slides to its own x from beside the old one: 0.5 to the right going forward,
    // 0.5 to the left going back.
    TweenPositionX(coming, coming.position().x, 0.5f).From(leaving.position().x + offset);
    // After a turn there is always a page to return to, so the opposite button is lit.
    if (otherPage) SetLit(*otherPage, true);
}

void TeacherCtrl::NextPage() {
    Entity& pages = Pages();
    const int last = pages.childCount() - 1;
    // Stops short of the last page, which has no successor: with 4 pages, last is 3 and i runs
    // from 0 to 2.
    for (int i = 0; i < last; ++i) {
        if (!Shown(*pages.GetChild(i))) continue;
        Turn(i, i + 1, 0.5f);
        const bool atEnd = i + 1 == last;
        SetLit(entity(), !atEnd);
        // startBtn is filled in at the end of InsStartBtn, so a later visit to the last page does
        // not reveal the button again.
        if (atEnd && !startBtn) StartSequence(InsStartBtn());
        return;
    }
}

void TeacherCtrl::PreviousPage() {
    Entity& pages = Pages();
    for (int i = 0; i + 1 < pages.childCount(); ++i) {
        if (!Shown(*pages.GetChild(i + 1))) continue;
        Turn(i + 1, i, -0.5f);
        // Back on page 0 nothing comes before it, so this button dims.
        SetLit(entity(), i != 0);
        return;
    }
}

Sequence TeacherCtrl::InsStartBtn() {
    Music::Play(Sound::Hover);
    Ref<Entity> button = ChildOf(*entity().parent(), TutorialPart::start)->ref();
    const auto reveal = [](Entity& e) {
        e.Get<Group>()->alpha = 1;
        e.Get<TriggerArea>()->enabled = true;
    };
    reveal(*button);
    Destroy(Instantiate(*PlayerCtrl::Instance()->UIParticle, button->position()), 1);
    Pulse(*button, 1.1f);
    co_await Wait{0.1};
    // The button may have been destroyed during the wait, so it is tested after each one.
    if (!button) co_return;
    reveal(*button);
    Pulse(*button, 1.1f);
    co_await Wait{0.1};
    if (!button) co_return;
    Pulse(*button, 1);
    startBtn = button;
}
