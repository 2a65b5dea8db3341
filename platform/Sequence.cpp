// The awaitables of a sequence turn into wakes; the scheduler reads the wake to know when
// the sequence is due again.
#include "platform/Sequence.h"

#include "platform/Time.h"

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<SequencePromise> h) noexcept { h.promise().wake = wake; }

WaitAwaiter SequencePromise::await_transform(Wait w) {
    if (g_resumingUnpaused) return {{WakeKind::Unpaused, Time::unpausedTime() + w.seconds, 0}};
    return {{WakeKind::GameTime, Time::time() + w.seconds, 0}};
}
WaitAwaiter SequencePromise::await_transform(WaitRealtime w) {
    if (g_resumingUnpaused) return {{WakeKind::Unpaused, Time::unpausedTime() + w.seconds, 0}};
    return {{WakeKind::RealTime, Time::unscaledTime() + w.seconds, 0}};
}
WaitAwaiter SequencePromise::await_transform(NextFrame) { return {{WakeKind::Frame, 0, Time::frameCount() + 1}}; }
}  // namespace detail
