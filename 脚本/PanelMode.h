// The pointer's two modes: play (the field, its buttons and the hand react to it) and panel
// (only the open panel's buttons and shown cards do). The mode is the pointer entity's tag,
// "mouse" or "mouse1", written and compared only here. Overlays (the deck view) lie over
// whatever the moment shows: while one is open the pointer stays in panel mode, and the mode
// the moment asked for meanwhile takes effect when the last one closes. Relies on MouseCtrl.
#pragma once
#include <string>

class Entity;

enum class PointerMode { play, panel };

/// The pointer's tag in `mode`.
const std::string& PointerTag(PointerMode mode);
/// Whether `tag` is the pointer's tag in `mode`.
bool IsPointerTag(const std::string& tag, PointerMode mode);
/// Whether `tag` is the pointer's in either mode (buttons that work over panels too).
bool IsAnyPointerTag(const std::string& tag);
bool IsPlayPointer(const Entity& other);
bool IsPanelPointer(const Entity& other);

/// Asks for panel or play mode; an open overlay keeps panel mode until it closes.
void SetPanelMode(bool panel);
/// Panel mode while `panel` is open.
void OpenOverlay(Entity& panel);
/// Gives back the mode asked for last, unless another overlay is still open.
void CloseOverlay(Entity& panel);
