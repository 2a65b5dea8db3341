/*
 * Picks, shows and records the event that is due. InsEvent starts a sequence that dims the field,
 * has CreateEvent clone the event under this controller and drops it into place. Later the chosen
 * EventButton calls ShowResult, which reads the frames from that clone, so it must run before the
 * event is destroyed. The pools lose an event with each draw, while the backups filled in Start
 * stay whole for refills.
 */
#include "脚本/事件/EventCtrl.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "脚本/CardCtrl.h"
#include "脚本/ChildParts.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/Event.h"
#include "脚本/事件/ResultText.h"
#include "脚本/事件/SpriteAnim.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
/// The pool (0 to 4) of the event after the enemy phase of `turnNum`.
int PoolOf(int turnNum) {
    if (turnNum <= 0) return 0;
    if (turnNum <= 4) return 1;
    if (turnNum == 5) return 2;
    if (turnNum <= 8) return 3;
    return 4;
}
}  // namespace

void EventCtrl::Describe(Fields& f) {
    f("eventShow", eventShow);
    f("fullEvent", fullEvent);
    f("FinalEvent", FinalEvent);
    f("rewardEvent", rewardEvent);
    f("mentalEvent", mentalEvent);
    f("eventList1", eventList1);
    f("eventList2", eventList2);
    f("eventList3", eventList3);
    f("eventList4", eventList4);
    f("eventList5", eventList5);
    f("_eventList1", _eventList1);
    f("_eventList2", _eventList2);
    f("_eventList3", _eventList3);
    f("_eventList4", _eventList4);
    f("_eventList5", _eventList5);
}

std::array<std::vector<Ref<Entity>>*, 5> EventCtrl::Pools() {
    return {&eventList1, &eventList2, &eventList3, &eventList4, &eventList5};
}

std::array<std::vector<Ref<Entity>>*, 5> EventCtrl::Backups() {
    return {&_eventList1, &_eventList2, &_eventList3, &_eventList4, &_eventList5};
}

void EventCtrl::Start() {
    const auto pools = Pools();
    const auto backups = Backups();
    for (std::size_t i = 0; i < pools.size(); ++i)
        backups[i]->insert(backups[i]->end(), pools[i]->begin(), pools[i]->end());
}

void EventCtrl::InsEvent(bool isFull, bool isFinal) { StartSequence(_InsEvent(isFull, isFinal)); }

Sequence EventCtrl::_InsEvent(bool isFull, bool isFinal) {
    entity().Get<Group>()->blocksRaycasts = true;
    TweenImageAlpha(entity(), 0.3f, 0.5f);
    Entity* slot = PlayerCtrl::CardSlot();
    if (slot && slot->childCount() > 0) Destroy(PreviewIn(*slot));

    bool recorded = false;
    Entity* event = CreateEvent(isFull, isFinal, recorded);
    if (recorded) {
        // No wait separates this from the cloning, so eventName has to come from the event's
        // OnEnable, not from a later Start.
        const Event& about = *event->Get<Event>();
        CardCtrl::Instance()->InsEventCard(ChildOf(*event, EventPart::picture)->Get<Image>()->sprite,
                                           LanguageCtrl::Instance()->isEnglish ? about.englishName : about.eventName);
    }
    const float y = event->position().y;
    // With y at 0 the event drops from 10 to 0 in 1 s, then settles at 0.15.
    TweenPositionY(*event, y, 1).From(y + 10);
    // Held as a Ref because the event may be destroyed during the wait; it is tested before use.
    const Ref<Entity> shown = event->ref();
    co_await Wait{1};
    // From its place, which the drop-in reaches in this frame's tween step, after this one.
    if (shown) TweenPositionY(*shown, y + 0.15f, 0.07f);
}

Entity* EventCtrl::CreateEvent(bool isFull, bool isFinal, bool& recorded) {
    // Full outranks final, and both leave recorded untouched, so the caller must pass it in as
    // false.
    if (isFull) return Clone(*fullEvent);
    if (isFinal) return Clone(*FinalEvent);
    recorded = true;
    const RoundCtrl& round = *RoundCtrl::Instance();
    if (round.turnNum == 2 && round.dayNum == 2) return Clone(*rewardEvent);
    if (round.turnNum == 2 && round.dayNum == 4) return Clone(*mentalEvent);
    // Only the turn matters here: turn 2 of day 3 gives pool 1, which is eventList2.
    const int pool = PoolOf(round.turnNum);
    return DrawFrom(*Pools()[pool], *Backups()[pool]);
}

Entity* EventCtrl::DrawFrom(std::vector<Ref<Entity>>& pool, const std::vector<Ref<Entity>>& backup) {
    // An empty pool is refilled from its backup, so three distinct events are each drawn once
    // before one repeats. The backup must hold at least one.
    if (pool.empty()) pool.insert(pool.end(), backup.begin(), backup.end());
    const int index = Random::Range(0, static_cast<int>(pool.size()));
    const Ref<Entity> chosen = pool[index];
    // Removes one entry, so an event listed twice is drawn twice per cycle.
    pool.erase(std::find(pool.begin(), pool.end(), chosen));
    return Clone(*chosen);
}

Entity* EventCtrl::Clone(Entity& event) { return Instantiate(event, entity().position(), 0, &entity()); }

void EventCtrl::ShowResult() {
    const SpriteAnim& shown = *FirstDescendant(entity(), 2)->Get<SpriteAnim>();
    SpriteAnim& desk = *ChildOf(*eventShow, EventPart::picture)->Get<SpriteAnim>();
    desk.sprite1 = shown.sprite1;
    desk.sprite2 = shown.sprite2;
    eventShow->Get<ResultText>()->ShowText();
}
