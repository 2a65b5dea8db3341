// The hover of the main menu's buttons and box: under the "mouse" pointer, until a button has
// been clicked, they grow to 1.2 with a particle and sound 2, and shrink back when it leaves.
#pragma once

class Entity;

namespace menu_hover {
void Enter(Entity& button, const Entity& pointer, bool& isOn);
void Leave(Entity& button, const Entity& pointer, bool& isOn);
}  // namespace menu_hover
