// The click rule of every hover button: with a mouse, the press of this frame while the
// pointer rests on the button; on touch the finger reaching the button is the tap itself,
// because the pointer moves only while a finger is down. Either way nothing drawn over the
// button from elsewhere (an open panel) may lie under the pointer, and on touch one finger
// down gives one click, never while it carries a card.
#pragma once

class Entity;

/// The hover of every button: when the arriving pointer is one the button takes (`accepted`)
/// and it is not on yet, it grows to `scale` over 0.2 s and turns on. True when it did, so that
/// the caller adds its own sound and particle.
bool HoverEnter(Entity& button, bool& isOn, bool accepted, float scale);
/// When the leaving pointer is one the button takes: it eases back to `rest` over 0.2 s and
/// turns off.
void HoverLeave(Entity& button, bool& isOn, bool accepted, float rest);
/// True when `button`, whose pointer flag is `isOn`, takes a click in this frame.
bool HoverClicked(Entity& button, bool isOn, bool isMobile);
/// The game is paused and `e` does not run in the pause, so it takes no input.
bool HeldByPause(const Entity& e);
