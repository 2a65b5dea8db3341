// The window with its title and icon, its renderer (OpenGL with vsync, or SDL's own in software
// when asked for or when OpenGL cannot be had), the pointer, the keys, F11 for full screen, the
// real clock and the sound device.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/draw/ListRenderer.h"
#include "platform/draw/Owned.h"
#include "platform/draw/PaintTurn.h"
#include "platform/draw/Render.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FullScreen.h"
#include "platform/sdl/KeyEvents.h"
#include "platform/sdl/PointerEvents.h"
#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/WindowIcon.h"

namespace {
constexpr double longestFrame = 0.1;  // after a stall the game steps on instead of leaping
// Pixels kept as textures, painting time a frame may spend on what nothing can stand in for
// (the rest is painted aside, so no frame waits for it), and only what is inked kept.
constexpr TextureLimits textureLimits{std::size_t{64} << 20, 0.004, true, true};
constexpr int minWidth = 320, minHeight = 180;
constexpr int iconPixels = 64;  // desktops show it at 16 to 64 pixels
// Unchanged frames, not drawn, after which the window counts as resting: about the five
// seconds a texture is kept unused while frames are drawn.
constexpr int restFrames = 300;

std::runtime_error NoDisplay(const std::string& why) {
    return std::runtime_error("cannot open a window (" + why + "); run with --headless to play without a display");
}

// The video subsystem for as long as the window lives. SDL falls back on its invisible
// drivers when there is no display; they serve only when asked for by name.
struct Video {
    Video() {
        if (QuietStderr quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
        std::string driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw NoDisplay("no display found");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Hidden until it is known how it goes full screen.
SDL_Window* OpenWindow(const SdlOptions& o) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(o.width, minWidth), std::max(o.height, minHeight), flags);
    if (!window) throw NoDisplay(SDL_GetError());
    SDL_SetWindowMinimumSize(window, minWidth, minHeight);
    return window;
}

// The renderer's threads (llvmpipe starts one a core) and the painting thread would each take
// a heap of their own from malloc, and what each frees would stay in its own.
void ShareHeaps() { mallopt(M_ARENA_MAX, 2); }

// Whether presenting waits for the screen's refresh: fixed once the renderer is made. SDL's
// software renderer says it does, but its present comes back as soon as the pixels are sent.
bool PresentWaits(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
           !(info.flags & SDL_RENDERER_SOFTWARE);
}

// Drawn in software, asked for by name (SDL_RENDER_DRIVER=software) or where OpenGL cannot be
// had, the window's pixels go to the display as they are, not through OpenGL after all: without
// a GPU, OpenGL is itself a software rasterizer (llvmpipe: a compiler, a thread a core, some
// 60 MB resident), which is what asking for software spares.
void SoftwareStraightToTheDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    ShareHeaps();
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && SDL_strcasecmp(asked, "software") == 0)
        SoftwareStraightToTheDisplay();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        SoftwareStraightToTheDisplay();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("drawing with ") + info.name);
    return renderer;
}

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const SdlOptions& options)
        : m_window(OpenWindow(options)),
          m_renderer(OpenRenderer(m_window.get())),
          m_drawing(m_renderer.get(), textureLimits),
          m_pacer(PresentWaits(m_renderer.get())),
          m_audio(SdlAudio::Open()),
          m_icon(options.icon),
          m_fullScreen(m_window.get()),
          m_lastCounter(SDL_GetPerformanceCounter()) {
        m_fullScreen.Set(options.fullscreen);
        SDL_ShowWindow(m_window.get());
    }

    bool Poll(InputState& input) override {
        m_pacer.WaitForFrame(1.0 / RefreshRate());
        m_pointer.BeginFrame();
        m_keys.BeginFrame();
        bool open = true;
        // A switch takes the window system a tenth of a second: the presses that queued up
        // meanwhile are counted and make one switch or none.
        bool toggle = false;
        Vec2 window = WindowPoints(), output = screenSize();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_QUIT)
                open = false;
            else if (e.type == SDL_WINDOWEVENT)
                m_pacer.Invalidate(), m_pointer.Handle(e, window, output);
            else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                toggle = !toggle;
            else if (!m_keys.Handle(e))
                m_pointer.Handle(e, window, output);
        }
        if (toggle) m_fullScreen.Set(!m_fullScreen.on());
        input = m_pointer.state();
        input.keys = m_keys.keys();
        // A hidden or minimised window shows nothing: no draw list is even built.
        m_shown = !(SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
        if (!m_shown) m_pacer.Skipped();
        return open;
    }

    float FrameSeconds() override {
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(now - m_lastCounter) / SDL_GetPerformanceFrequency();
        m_lastCounter = now;
        return m_clock.Next(seconds, 1.0 / RefreshRate(), longestFrame);
    }

    Vec2 screenSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer.get(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    void Present(const DrawList& list) override {
        Vec2 screen = screenSize();
        std::uint64_t hash = list.Hash();
        if (!m_pacer.MustDraw(hash, screen)) {
            if (++m_unchanged == restFrames) Rest();
            return m_pacer.Skipped();
        }
        m_unchanged = 0;
        bool complete = m_drawing.Draw(list, screen);
        m_pacer.WaitToPresent();
        Uint64 start = SDL_GetPerformanceCounter();
        SDL_RenderPresent(m_renderer.get());
        double presenting = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
        m_pacer.Presented(hash, screen, complete, presenting);
        GiveBackFreed();
        if (m_icon) SetIcon();
    }

    bool showsFrames() const override { return m_shown; }

    bool Screenshot(const DrawList& list, const std::string& path) override {
        Vec2 size = screenSize();
        return RenderToPng(list, path, static_cast<int>(size.x), static_cast<int>(size.y));
    }

    AudioDevice* audio() override { return m_audio.get(); }

    void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

    void SceneChanged() override {
        m_drawing.NewScene();
        if (m_audio) m_audio->UnloadSilent();
        m_sceneChanged = true;
    }

private:
    Vec2 WindowPoints() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window.get(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    /// The display's refreshes a second (60 when unknown).
    int RefreshRate() const {
        SDL_DisplayMode mode;
        int display = SDL_GetWindowDisplayIndex(m_window.get());
        bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
        return known ? mode.refresh_rate : 60;
    }

    // What was freed stays in the heaps' holes until it is given back: the old scene's textures
    // once they went with the new scene's first frame, and what painting in play frees once the
    // painting thread is idle, at most every two seconds. Given back here, just after a present,
    // not on the painting thread: a trim holds each heap's lock for a millisecond or two, and
    // a thread as nice as that one, preempted while holding it, would stall this one's mallocs.
    void GiveBackFreed() {
        Uint64 now = SDL_GetTicks64();
        bool due = now - m_lastGivenBack >= 2000;
        if (!std::exchange(m_sceneChanged, false) && !(due && m_drawing.TakeFreedAside())) return;
        m_lastGivenBack = now;
        malloc_trim(0);
    }

    // At rest the textures the frame on screen does not use would wait for the next drawn
    // frames to be dropped, and what was freed stays in the heap's holes: both go back now.
    void Rest() {
        m_drawing.Rest();
        malloc_trim(0);
    }

    // Painted only after the first frame is on screen, so that it never delays that frame, and
    // in a frame where the painting thread does not paint.
    void SetIcon() {
        std::unique_lock turn = PaintTurn::Try();
        if (!turn.owns_lock()) return;
        if (auto icon = PaintWindowIcon(m_icon, iconPixels)) SDL_SetWindowIcon(m_window.get(), icon.get());
        m_icon = nullptr;
    }

    // Members are destroyed in reverse: sound, textures, renderer, window, then video.
    Video m_video;
    Owned<SDL_Window, SDL_DestroyWindow> m_window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    ListRenderer m_drawing;
    FramePacer m_pacer;
    std::unique_ptr<SdlAudio> m_audio;
    Painter m_icon;  // until it is set
    PointerEvents m_pointer;
    KeyEvents m_keys;
    FrameClock m_clock;
    FullScreen m_fullScreen;
    bool m_shown = true;
    Uint64 m_lastCounter;
    int m_unchanged = 0;  // frames not drawn since the last presented one
    bool m_sceneChanged = false;
    Uint64 m_lastGivenBack = 0;  // ms
};
}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options) {
    // Textures, pictures being painted and music are large blocks that come and go. At a fixed
    // size each goes back to the system when freed; the allocator's own threshold would rise to
    // the largest block freed and leave the next ones as holes in the heap, so memory climbed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    return std::make_unique<SdlBackend>(options);
}
