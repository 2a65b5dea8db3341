// The pointer's two modes: play (the field, its buttons and the hand react to it) and panel
// (only the open panel's buttons and shown cards do). The mode is the pointer entity's tag,
// "mouse" or "mouse1", written and compared only here. Relies on MouseCtrl.
#pragma once
#include <string>

class Entity;

enum class PointerMode { play, panel };

/// The pointer's tag in `mode`.
const std::string& PointerTag(PointerMode mode);
/// Whether `tag` is the pointer's tag in `mode`.
bool IsPointerTag(const std::string& tag, PointerMode mode);
bool IsPlayPointer(const Entity& other);
bool IsPanelPointer(const Entity& other);

/// Switches the pointer's tag and MouseCtrl's isOnUI together.
void SetPanelMode(bool panel);
