// The desk events: which one comes after an enemy phase (by turn and day, drawn from five
// pools without replacement), showing it over a dimmed field, recording it as a card for the
// night, and moving the chosen option's picture and result onto the desk display.
// Relies on RoundCtrl, CardCtrl, LanguageCtrl, and on Event, SpriteAnim and ResultText.
#pragma once
#include <array>
#include <vector>

#include "platform/Behaviour.h"

class EventCtrl : public Behaviour {
    MW_BEHAVIOUR(EventCtrl)
public:
    Ref<Entity> eventShow;    ///< the desk display: child 0 the picture, child 1 the result text
    Ref<Entity> fullEvent;    ///< when 24 or more emotions stand on the grid
    Ref<Entity> FinalEvent;   ///< opens day 5
    Ref<Entity> rewardEvent;  ///< after turn 2 of day 2
    Ref<Entity> mentalEvent;  ///< after turn 2 of day 4
    /// The pools' events not yet shown in their current cycle.
    std::vector<Ref<Entity>> eventList1, eventList2, eventList3, eventList4, eventList5;
    /// The full pools, copied when the controller starts.
    std::vector<Ref<Entity>> _eventList1, _eventList2, _eventList3, _eventList4, _eventList5;

    MW_INSTANCE(EventCtrl)
    void Describe(Fields& f) override;
    void Start() override;

    /// Shows one event: the full-grid one, the final one, or the one the turn and day call for.
    /// Virtual so that test fixtures can record which event was asked for.
    virtual void InsEvent(bool isFull, bool isFinal);
    Sequence _InsEvent(bool isFull, bool isFinal);
    /// The shown event's frames go to the desk display, which types the stored result.
    void ShowResult();

private:
    /// A clone of the event due now, under this controller; `recorded` tells whether it
    /// becomes a record card.
    Entity* CreateEvent(bool isFull, bool isFinal, bool& recorded);
    Entity* DrawFrom(std::vector<Ref<Entity>>& pool, const std::vector<Ref<Entity>>& backup);
    Entity* Clone(Entity& event);
    std::array<std::vector<Ref<Entity>>*, 5> Pools();
    std::array<std::vector<Ref<Entity>>*, 5> Backups();
};
