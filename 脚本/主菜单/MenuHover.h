// The main menu's buttons and box: under the "mouse" pointer, until a button has been clicked
// (MenuMouse.isLoad), they grow to 1.2 with the menu's particle and sound 2, and shrink back
// when it leaves; a click sounds the menu's own click. Relies on MenuMouse and Music.
#pragma once
#include "脚本/UI/GameButton.h"

class MenuHover : public GameButton {
protected:
    MenuHover() : GameButton({.clickSound = Sound::MenuClick}) {}
    bool Accepts(const std::string& tag) const override;
    bool Hoverable() const override { return !Loading(); }
    bool Ready() const override { return !Loading(); }
    bool IsMobile() const override;
    void EnterEffect() override;

private:
    static bool Loading();
};
