// Sequences and delayed calls of a scene.
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Time.h"

namespace {
bool Due(const detail::Wake& w) {
    switch (w.kind) {
        case detail::WakeKind::Now: return true;
        case detail::WakeKind::GameTime: return Time::time() + TimeEpsilon >= w.at;
        case detail::WakeKind::RealTime: return Time::unscaledTime() + TimeEpsilon >= w.at;
        case detail::WakeKind::Unpaused: return Time::unpausedTime() + TimeEpsilon >= w.at;
        case detail::WakeKind::Frame: return Time::frameCount() >= w.frame;
    }
    return true;
}

template <class T, class Pred>
void EraseIf(std::vector<std::unique_ptr<T>>& list, Pred pred) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return !p || pred(*p); }), list.end());
}
}  // namespace

void Scheduler::Resume(Running& r) {
    const bool outer = detail::g_resumingUnpaused;
    detail::g_resumingUnpaused = r.unpaused;
    r.sequence.Resume();
    detail::g_resumingUnpaused = outer;
}

void Scheduler::Start(EntityId owner, Sequence sequence, bool unpaused) {
    // Listed before its first step runs, so that sequences started by that step come after it.
    // A finished entry stays until the next RunDue sweeps it: removing it here could shift
    // the list under a RunDue that is running this call.
    auto running = std::make_unique<Running>(Running{owner, std::move(sequence), unpaused});
    Running* r = running.get();
    m_sequences.push_back(std::move(running));
    Resume(*r);
}

void Scheduler::Invoke(EntityId owner, std::function<void()> fn, double due, bool unpaused) {
    m_calls.push_back(std::make_unique<Call>(Call{owner, due, std::move(fn), unpaused}));
}

void Scheduler::RunDue() {
    // Index loops up to the count at the start: what a step adds waits for the next frame.
    const std::size_t calls = m_calls.size();
    for (std::size_t i = 0; i < calls; ++i) {
        Call* c = m_calls[i].get();
        if (!c || c->done || (c->unpaused ? Time::unpausedTime() : Time::time()) + TimeEpsilon < c->due) continue;
        c->done = true;
        auto fn = std::move(c->fn);
        fn();
    }
    EraseIf(m_calls, [](const Call& c) { return c.done; });

    const std::size_t sequences = m_sequences.size();
    for (std::size_t i = 0; i < sequences; ++i) {
        Running* r = m_sequences[i].get();
        if (!r || r->sequence.done() || !Due(r->sequence.wake())) continue;
        Resume(*r);
    }
    EraseIf(m_sequences, [](const Running& r) { return r.sequence.done(); });
}

void Scheduler::DropOwner(EntityId owner) {
    EraseIf(m_calls, [&](const Call& c) { return c.owner == owner; });
    EraseIf(m_sequences, [&](const Running& r) { return r.owner == owner; });
}

void Scheduler::Clear() {
    m_calls.clear();
    m_sequences.clear();
}
