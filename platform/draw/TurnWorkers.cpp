/*
 * Each turned copy is a shared task: Start queues it and wakes one thread, and whichever of Work
 * and Take reaches it first marks it started and runs Make. Take thus either makes the copy on the
 * calling thread or waits for the thread that has it. One mutex guards the queue and each task's
 * flags and canvas, while Make runs outside it so that copies can overlap.
 */
#include "platform/draw/TurnWorkers.h"

#include <algorithm>
#include <utility>

#include "platform/draw/Owned.h"

struct TurnWorkers::Task {
    Turn turn;
    bool started = false, done = false;
    SDL_Surface* canvas = nullptr;
};

TurnWorkers::TurnWorkers(int threads) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Work(); });
}

TurnWorkers::~TurnWorkers() {
    {
        // Set under the mutex, so a thread between testing its condition and falling asleep cannot
        // miss the wake and leave join waiting forever.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
    for (const Ticket& t : m_waiting) SDL_FreeSurface(t->canvas);
}

TurnWorkers::Ticket TurnWorkers::Start(const Turn& turn) {
    auto task = std::make_shared<Task>();
    task->turn = turn;
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(task);
    }
    m_wake.notify_one();
    return task;
}

SDL_Surface* TurnWorkers::Take(const Ticket& ticket) {
    std::unique_lock lock(m_mutex);
    if (!ticket->started) {
        ticket->started = true;
        // A task not yet started is still queued, as both change under one lock, so the search
        // finds it; erasing it keeps a thread from making it again.
        m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), ticket));
        lock.unlock();
        return Make(ticket->turn);
    }
    m_done.wait(lock, [&] { return ticket->done; });
    return std::exchange(ticket->canvas, nullptr);
}

void TurnWorkers::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_waiting.empty(); });
        if (m_stop) return;
        Ticket task = m_waiting.front();
        m_waiting.pop_front();
        task->started = true;
        lock.unlock();
        SDL_Surface* canvas = Make(task->turn);
        lock.lock();
        task->canvas = canvas;
        task->done = true;
        // Several callers may be waiting for different tickets, so all wake and test their own.
        m_done.notify_all();
    }
}

SDL_Surface* TurnWorkers::Make(const Turn& t) {
    // A canvas is made clear; unblended, the copy leaves on it exactly what SDL would blend.
    Owned<SDL_Surface, SDL_FreeSurface> canvas(
        SDL_CreateRGBSurfaceWithFormat(0, t.canvasWidth, t.canvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    Owned<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<void*>(t.pixels), t.width, t.height, 32, t.pitch, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas || !source) return nullptr;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(canvas.get()));
    if (!renderer) return nullptr;
    bool drawn = false;
    if (Owned<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTextureFromSurface(renderer.get(), source.get()));
        texture) {
        const SDL_FPoint* centre = t.centre ? &*t.centre : nullptr;
        // SDL may batch the copy, so the flush must succeed before the canvas can be relied on to
        // hold it.
        drawn = SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE) == 0 &&
                SDL_SetTextureScaleMode(texture.get(), t.scaleMode) == 0 &&
                SDL_RenderCopyExF(renderer.get(), texture.get(), &t.part, &t.to, t.degrees, centre, t.flip) == 0 &&
                SDL_RenderFlush(renderer.get()) == 0;
    }
    return drawn ? canvas.release() : nullptr;
}
