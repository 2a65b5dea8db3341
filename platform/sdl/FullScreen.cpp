#include "platform/sdl/FullScreen.h"

#include <SDL_syswm.h>

#include <string>

#include "platform/Log.h"

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#endif

namespace {
// SDL makes a window full screen by asking a manager that follows the desktops' common rules;
// one that runs names its own window on the root window. Other window systems always have one.
bool ManagerMakesFullScreen(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &count, &after, &data) == Success &&
                 type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return named;
#else
    return true;
#endif
}
}  // namespace

FullScreen::FullScreen(SDL_Window* window) : m_window(window), m_byHand(!ManagerMakesFullScreen(window)) {
    SDL_GetWindowPosition(window, &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(window, &m_windowed.w, &m_windowed.h);
}

bool FullScreen::on() const {
    return m_byHand ? m_laidOver : (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void FullScreen::Set(bool on) {
    if (on == this->on()) return;
    if (on) {
        SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
        SDL_GetWindowSize(m_window, &m_windowed.w, &m_windowed.h);
    }
    if (m_byHand) return LayOver(on);
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("full screen not switched: ") + SDL_GetError());
    // SDL's invisible drivers give the window nothing of its old size back.
    else if (!on)
        SDL_SetWindowSize(m_window, m_windowed.w, m_windowed.h);
}

void FullScreen::LayOver(bool on) {
    SDL_Rect to = m_windowed;
    if (on) {
        int display = SDL_GetWindowDisplayIndex(m_window);
        if (display < 0 || SDL_GetDisplayBounds(display, &to) != 0)
            return Log::Warning(std::string("full screen not switched: ") + SDL_GetError());
    }
    SDL_SetWindowPosition(m_window, to.x, to.y);
    SDL_SetWindowSize(m_window, to.w, to.h);
    m_laidOver = on;
}
