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
    /// Runs the first step now; keeps the sequence if it waits. `unpaused`: the owner runs in
    /// the pause, and its waits keep unpaused time.
    void Start(EntityId owner, Sequence sequence, bool unpaused = false);
    /// `due`: game time, or unpaused time when `unpaused`.
    void Invoke(EntityId owner, std::function<void()> fn, double due, bool unpaused = false);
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
        bool unpaused = false;
        bool done = false;
    };
    struct Running {
        EntityId owner;
        Sequence sequence;
        bool unpaused = false;
    };
    static void Resume(Running& r);
    std::vector<std::unique_ptr<Call>> m_calls;
    std::vector<std::unique_ptr<Running>> m_sequences;
};
