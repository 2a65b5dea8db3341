// The click rule of every hover button: with a mouse, the press of this frame while the
// pointer rests on the button; on touch the finger reaching the button is the tap itself,
// because the pointer moves only while a finger is down. Either way nothing drawn over the
// button from elsewhere (an open panel) may lie under the pointer, and on touch one finger
// down gives one click, never while it carries a card (but in the pause, where the card stands
// still). A press that began before the button could take it (it came up, grew in or was
// uncovered under a resting finger) is no click on it.
#pragma once

class Entity;

/// True when `button`, whose pointer flag is `isOn`, takes a click in this frame. A button that
/// is not `ready` for a reason of its own takes none, and leaves the press to other readers.
bool HoverClicked(Entity& button, bool isOn, bool isMobile, bool ready);
/// The game is paused and `e` does not run in the pause, so it takes no input.
bool HeldByPause(const Entity& e);
