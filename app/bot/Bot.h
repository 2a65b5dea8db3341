// A bot's strategy: the decisions a player makes over what is on screen. The week player asks
// for one when the screen waits for it and carries it out through the pointer.
#pragma once
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

class Entity;

/// A hand card and where to let it go.
struct CardPlay {
    Ref<Entity> card;
    Vec3 at;
};

class Bot {
public:
    explicit Bot(std::uint64_t seed) : m_random(static_cast<std::mt19937::result_type>(seed)) {}
    virtual ~Bot() = default;

    /// Which of an event's open options (never empty) to answer with.
    virtual int Answer(Entity& event, const std::vector<int>& open) = 0;
    /// One of the offered companions, or composed cards (never empty).
    virtual Entity* PickCharacter(const std::vector<Entity*>& offer) = 0;
    virtual Entity* Compose(const std::vector<Entity*>& offer) = 0;
    /// The next card to play from `cards` (affordable, not yet tried this turn), or none to end the turn.
    virtual std::optional<CardPlay> NextPlay(const std::vector<Ref<Entity>>& cards) = 0;
    /// A card of the morning's offer to swap for a point of determination, or nullptr to keep them.
    virtual Entity* Swap(const std::vector<Entity*>& offer) = 0;

protected:
    template <class T>
    const T& Any(const std::vector<T>& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(m_random)];
    }
    std::mt19937 m_random;
};

/// Where a card without an arrow is let go: well above the hand.
inline constexpr Vec3 kDropPoint{0, 0.5f, 0};

std::unique_ptr<Bot> MakeRandomBot(std::uint64_t seed);
std::unique_ptr<Bot> MakeGreedyBot(std::uint64_t seed);
std::unique_ptr<Bot> MakePlannerBot(std::uint64_t seed);

/// The bots by name.
inline constexpr std::string_view kBotNames[] = {"random", "greedy", "planner"};
/// A bot of that name (one of kBotNames, else nullptr), its own choices seeded by `seed`.
std::unique_ptr<Bot> MakeBot(std::string_view name, std::uint64_t seed);
