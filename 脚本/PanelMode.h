// The pointer's two modes: panels (tag "mouse1", the field ignores the pointer) and play
// (tag "mouse"). Relies on MouseCtrl.
#pragma once

/// Switches the pointer's tag and MouseCtrl's isOnUI together.
void SetPanelMode(bool panel);
