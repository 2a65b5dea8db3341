// Sequences: C++20 coroutines that run over several frames and belong to an entity.
// `co_await Wait(s)` waits game time, `WaitRealtime(s)` unscaled time (the time scale does
// not stop it; the game speed does quicken it), `NextFrame()` one frame; nothing else can be
// awaited. Starting a sequence runs its first step inside the call;
// destroying the owning entity destroys the coroutine frame wherever it waits.
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

struct Wait {
    double seconds;
};
struct WaitRealtime {
    double seconds;
};
struct NextFrame {};

namespace detail {
enum class WakeKind { Now, GameTime, RealTime, Unpaused, Frame };
struct Wake {
    WakeKind kind = WakeKind::Now;
    double at = 0;        ///< game or real time at which it is due
    long long frame = 0;  ///< frame from which it is due
};
/// Set while the scheduler resumes a sequence of an entity that runs in the pause: its waits
/// of game and unscaled time are then waits of unpaused time.
inline bool g_resumingUnpaused = false;
struct SequencePromise;
struct WaitAwaiter {
    Wake wake;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<SequencePromise> h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

class Sequence {
public:
    using promise_type = detail::SequencePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(Sequence&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool done() const { return !m_handle || m_handle.done(); }
    /// Resumes until the next wait (or the end).
    void Resume();
    const detail::Wake& wake() const;

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle{};
};

namespace detail {
struct SequencePromise {
    Wake wake;
    Sequence get_return_object() { return Sequence(Sequence::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
    WaitAwaiter await_transform(Wait w);
    WaitAwaiter await_transform(WaitRealtime w);
    WaitAwaiter await_transform(NextFrame);
};
}  // namespace detail

inline void Sequence::Resume() {
    if (m_handle && !m_handle.done()) m_handle.resume();
}
inline const detail::Wake& Sequence::wake() const { return m_handle.promise().wake; }
