// Full screen for the window, and back. SDL asks the window manager for it and takes the
// screen's size as the window's at once; where no manager answers (a bare X server, a kiosk),
// the window kept its size while the game drew for the whole screen, cut off at the window's
// edges, and clicks missed. There the window is laid over the whole display by hand instead.
#pragma once
#include <SDL.h>

class FullScreen {
public:
    /// Asks once whether a window manager can make `window` full screen.
    explicit FullScreen(SDL_Window* window);
    bool on() const;
    /// Switches; out of full screen the window has its size and place from before.
    void Set(bool on);

private:
    void LayOver(bool on);

    SDL_Window* m_window;
    bool m_byHand;          ///< no window manager makes windows full screen
    bool m_laidOver = false;
    SDL_Rect m_windowed{};  ///< the window's place and size out of full screen
};
