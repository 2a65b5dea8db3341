// Engine-internal: a scene's sequences and delayed calls, each owned by an entity.
// Both run at the frame's scheduler step in the order they were made; one made during the
// step waits for the next frame, so a loop never meets an element added under it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ref.h"
#include "platform/Sequence.h"

/// Times within this of each other count as equal (30 frames of 1/60 s make 0.5 s).
inline constexpr double TimeEpsilon = 1e-6;

class Scheduler {
public:
    /// Runs the first step now; keeps the sequence if it waits.
    void Start(EntityId owner, Sequence sequence);
    void Invoke(EntityId owner, std::function<void()> fn, double dueGameTime);
    /// The delayed calls that are due, then the sequences that are due.
    void RunDue();
    /// Destroys every sequence and delayed call of `owner`, wherever it waits.
    void DropOwner(EntityId owner);
    void Clear();

private:
    struct Call {
        EntityId owner;
        double due;
        std::function<void()> fn;
        bool done = false;
    };
    struct Running {
        EntityId owner;
        Sequence sequence;
    };
    std::vector<std::unique_ptr<Call>> m_calls;
    std::vector<std::unique_ptr<Running>> m_sequences;
};
