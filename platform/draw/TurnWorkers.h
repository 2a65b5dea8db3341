// Turns copies on threads of their own, each by SDL's own software renderer onto a clear canvas
// of its own: a hand that fans out anew every frame has five or six cards turned, 1.5 ms each at
// 1080p, which one thread cannot do within a frame. What comes back is the very canvas SDL's
// unblended copy onto a clear target gives, which the drawing thread blends with the tints.
// Only pixels pass between threads: each renderer and texture lives and dies on one thread.
#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TurnWorkers {
public:
    /// A turned copy to make: `part` of the source pixels (which stay unchanged and alive until
    /// it is taken) onto `to`, from the canvas's first pixel, on a clear canvas of `size`.
    struct Turn {
        const void* pixels;
        int pitch, width, height;
        SDL_ScaleMode scaleMode;
        SDL_Rect part;
        SDL_FRect to;
        double degrees;
        std::optional<SDL_FPoint> centre;
        SDL_RendererFlip flip;
        int canvasWidth, canvasHeight;
    };
    struct Task;
    using Ticket = std::shared_ptr<Task>;

    explicit TurnWorkers(int threads);
    ~TurnWorkers();
    TurnWorkers(const TurnWorkers&) = delete;
    TurnWorkers& operator=(const TurnWorkers&) = delete;

    Ticket Start(const Turn& turn);
    /// The canvas (ARGB, straight alpha; the caller frees it), or nullptr if it could not be
    /// made; made here if no thread has taken it up yet.
    SDL_Surface* Take(const Ticket& ticket);

private:
    static SDL_Surface* Make(const Turn& turn);
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<Ticket> m_waiting;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};
