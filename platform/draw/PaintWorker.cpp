#include "platform/draw/PaintWorker.h"

#include <algorithm>
#include <iterator>
#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

PaintWorker::PaintWorker() : m_thread([this] { Run(); }) {}

PaintWorker::~PaintWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void PaintWorker::Want(const std::string& key, int step, float unit, float scale, Painter paint, long long frame,
                       bool first) {
    {
        std::lock_guard lock(m_mutex);
        if (m_busy && m_busyStep == step && m_busyUnit == unit && m_busyKey == key) return;
        // Painted and not yet taken: it comes in with the next take, and would be painted twice.
        auto painted = [&](const Done& d) { return d.step == step && d.unit == unit && d.key == key; };
        if (std::any_of(m_done.begin(), m_done.end(), painted)) return;
        auto same = [&](const Job& j) { return j.step == step && j.key == key; };
        if (auto it = std::find_if(m_waiting.begin(), m_waiting.end(), same); it != m_waiting.end()) {
            // Asked at another window size: the size it waited for is gone, and painted at it,
            // it would be thrown away, with nothing asking for it at the new size again.
            if (it->unit != unit)
                *it = {key, step, unit, scale, std::move(paint), frame};
            else
                it->frame = frame;
            if (first) std::rotate(m_waiting.begin(), it, std::next(it));
            return;
        }
        Job job{key, step, unit, scale, std::move(paint), frame};
        if (first)
            m_waiting.push_front(std::move(job));
        else
            m_waiting.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void PaintWorker::ForgetOlderThan(long long frame) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_waiting, [&](const Job& j) { return j.frame < frame; });
}

void PaintWorker::ForgetAll() {
    std::lock_guard lock(m_mutex);
    m_waiting.clear();
}

std::vector<PaintWorker::Done> PaintWorker::TakeDone() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_done, {});
}

void PaintWorker::Tidy(std::function<void()> tidy) {
    {
        std::lock_guard lock(m_mutex);
        m_tidy = std::move(tidy);
    }
    m_wake.notify_one();
}

void PaintWorker::Run() {
#ifdef __linux__
    // A nicer thread: a core it shares with the renderer's goes to the frame first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_waiting.empty() || m_tidy; });
        if (m_stop) return;
        if (m_waiting.empty()) {
            std::function<void()> tidy = std::exchange(m_tidy, {});
            lock.unlock();
            tidy();
            lock.lock();
            continue;
        }
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_busy = true;
        m_busyKey = job.key;
        m_busyStep = job.step;
        m_busyUnit = job.unit;
        lock.unlock();
        ReadyPixels ready = job.paint(job.scale);
        lock.lock();
        m_busy = false;
        m_done.push_back({std::move(job.key), job.step, job.unit, std::move(ready)});
        if (m_waiting.empty()) m_freed = true;
    }
}
