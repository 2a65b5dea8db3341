// What a player sees, read off the game scene: which panel waits for an answer, whether the
// hand rests and may be played, what stands on each tile. Only reads: a bot acts through the
// pointer alone.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Ref.h"

class CardBase;
class Emotion;
class Entity;
class EventButton;
class Ground;

namespace screen {

/// Option 0 or 1 of an event.
Entity& Option(Entity& event, int index);
EventButton& Button(Entity& event, int index);
/// The options of `event` that are not locked.
std::vector<int> OpenOptions(Entity& event);

/// The shown event once both its options can be hovered, if one waits for an answer.
Entity* WaitingEvent();
/// The character choice, once its last card has grown to rest.
bool ChoiceOpen();
/// The end-turn button would take a click: the turn has started and no panel is open.
bool CanEndTurn();
/// A hand card could be picked up now.
bool CanPlayCards();
/// No hand card flies in from the pile or eases back: a card would not be caught mid-air.
bool HandSettled();
/// The night's composition offers its cards, all of them grown and clickable.
bool CompositionReady();
/// A child of the sleep panel (2 the over-night button, 3 the start-day button) is shown and live.
bool SleepButtonShown(int child);
/// The morning's offer has finished its swaps and takes clicks.
bool MorningSettled();

/// The living emotion on a tile (a dying one still holds it, but counts as none).
Emotion* Standing(const Ground& tile);
bool AnyNegative();
/// The tiles an aimed card may be let go over.
std::vector<Ground*> Targets(const CardBase& card);
/// The hand's cards that can be paid for and are not played yet, from the right (on top).
std::vector<Ref<Entity>> Affordable();

/// What stands where: a week whose sight, answers and plays stay the same stands still.
struct Sight {
    int day = 0, turn = 0;
    bool night = false, switching = false, canCheck = false;
    std::string pointer;  ///< the pointer's tag
    bool onUI = false, holding = false;
    std::size_t hand = 0;
    int energy = 0, health = 0;
    std::size_t positives = 0, negatives = 0;
    int events = 0;  ///< shown on the desk
    std::size_t offered = 0, morning = 0;
    bool over = false;
    bool operator==(const Sight&) const = default;
};
Sight Look();
/// One line of what stands where, for a stall report.
std::string State();

}  // namespace screen
