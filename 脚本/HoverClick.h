// The click rule of every hover button: with a mouse, the press of this frame while the
// pointer rests on the button; on touch the finger reaching the button is the tap itself,
// because the pointer moves only while a finger is down.
#pragma once

/// True when a button whose pointer flag is `isOn` takes a click in this frame.
bool HoverClicked(bool isOn, bool isMobile);
