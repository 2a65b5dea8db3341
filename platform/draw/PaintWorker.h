// Paints pixels on a thread of its own, so the window's frames never wait on Pango or Cairo for
// a size that something already painted can stand in for. Pixels are painted and made ready to
// upload here: textures are made of them on the drawing thread, which owns the SDL renderer.
// What was asked for but not asked again in the latest frame is forgotten before it is painted
// (the steps a tween has already passed). The thread gives way to the drawing threads (its
// own and the renderer's), so a frame being rasterized keeps its cores.
#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/Surfaces.h"
#include "platform/draw/TextPainter.h"

struct ReadyPixels {
    TexturePixels pixels;
    float scale;                                          ///< what it was painted at
    std::shared_ptr<const TypedPlaces> places = nullptr;  ///< a typed text's characters
};

class PaintWorker {
public:
    using Painter = std::function<ReadyPixels(float scale)>;
    struct Done {
        std::string key;
        int step;
        float unit;
        ReadyPixels ready;
    };

    PaintWorker();
    ~PaintWorker();
    PaintWorker(const PaintWorker&) = delete;
    PaintWorker& operator=(const PaintWorker&) = delete;

    /// Asks for `key` at ladder `step` of `unit`, painted by `paint(scale)`, in `frame`; asking
    /// again for what is waiting or being painted only keeps it wanted, unless at another unit
    /// (the window's size changed), which takes the place of what waits. `first`: painted before
    /// all that waits (the drawing thread could not paint it itself, and shows nothing meanwhile).
    void Want(const std::string& key, int step, float unit, float scale, Painter paint, long long frame,
              bool first = false);
    /// Forgets what waits and was last wanted before `frame`.
    void ForgetOlderThan(long long frame);
    /// Forgets all that waits, however wanted; what is being painted still comes back.
    void ForgetAll();
    /// What has been painted since the last call.
    std::vector<Done> TakeDone();
    /// Runs `tidy` on the painting thread once nothing waits (letting go of that thread's caches).
    void Tidy(std::function<void()> tidy);
    /// Whether it has painted and then found nothing waiting since the last call: what its
    /// painting freed (surfaces, pixels on their way, Pango's scratch) lies in the heaps' holes.
    bool TakeFreed() { return m_freed.exchange(false); }

private:
    struct Job {
        std::string key;
        int step;
        float unit, scale;
        Painter paint;
        long long frame;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_waiting;
    std::string m_busyKey;  // being painted now, with m_busyStep and m_busyUnit
    int m_busyStep = 0;
    float m_busyUnit = 0;
    bool m_busy = false, m_stop = false;
    std::vector<Done> m_done;
    std::function<void()> m_tidy;
    std::atomic<bool> m_freed = false;
    std::thread m_thread;  // last: it starts once everything above is made
};
