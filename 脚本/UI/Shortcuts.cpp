/*
 * Turns keys into presses of the scene's own buttons. Update reads the keys once a frame and
 * mostly goes through PressFirst, which asks a button's TakesClick before calling its Press, so a
 * key meets the same guard as a click. ChooseOption makes the same test on the options of the desk
 * events.
 */
#include "脚本/UI/Shortcuts.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/Time.h"
#include "脚本/UI/GameButton.h"
#include "脚本/UI/MouseOnChange.h"
#include "脚本/UI/SpeedButton.h"
#include "脚本/事件/Event.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"

namespace {
/// Presses the first of `buttons` that the pointer could click now; false when there is none.
bool PressFirst(const std::vector<Ref<Entity>>& buttons) {
    // List order is priority: the first button that takes a click wins, and empty references are
    // passed over.
    for (const Ref<Entity>& b : buttons) {
        GameButton* button = b ? b->Get<GameButton>() : nullptr;
        if (!button || !button->TakesClick()) continue;
        button->Press();
        return true;
    }
    return false;
}

}  // namespace

void Shortcuts::Describe(Fields& f) {
    f("endTurn", endTurn);
    f("settingsButton", settingsButton);
    f("closers", closers);
    f("previousPage", previousPage);
    f("nextPage", nextPage);
    f("primary", primary);
}

void Shortcuts::Update() {
    // The float speed is rounded for Next: 3.0 becomes 3, and 3 % 3 + 1 gives 1.
    if (Input::GetKeyDown(Key::Tab))
        Time::SetSpeed(static_cast<float>(SpeedButton::Next(static_cast<int>(std::lround(Time::speed())))));
    if (Input::GetKeyDown(Key::Escape)) Escape();
    // Stands after Escape, which has to be able to close the panel that causes the pause.
    if (Time::paused()) return;
    if ((Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::E)) && endTurn)
        endTurn->Get<MouseOnChange>()->EndTurn();
    if (Input::GetKeyDown(Key::Left)) PressFirst({previousPage});
    if (Input::GetKeyDown(Key::Right)) PressFirst({nextPage});
    if (Input::GetKeyDown(Key::Num1)) ChooseOption(0);
    if (Input::GetKeyDown(Key::Num2)) ChooseOption(1);
    if (Input::GetKeyDown(Key::Enter)) PressFirst(primary);
}

void Shortcuts::Escape() {
    // One press either closes or opens, not both.
    if (!PressFirst(closers)) PressFirst({settingsButton});
}

void Shortcuts::ChooseOption(int index) {
    for (Entity* event : EventCtrl::Instance()->entity().children()) {
        const Event* shown = event->Get<Event>();
        // An event being destroyed can still be among the children, so it is passed over.
        if (event->isDestroying() || !shown) continue;
        // `index` counts from 0 (key 1 gives 0), and Options() must have an entry for it.
        Entity* at = shown->Options()[static_cast<std::size_t>(index)];
        EventButton* option = at ? at->Get<EventButton>() : nullptr;
        if (option && option->TakesClick()) {
            option->Press();
            return;
        }
    }
}
