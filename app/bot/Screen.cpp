/*
 * Turns the state of the game's controllers into yes-or-no answers and short lists that a bot can
 * act on. The queries keep no memory of their own: they read the controllers' singletons afresh,
 * so an answer holds only until the game moves on. The pointer's tag parts the phases: "mouse"
 * goes with playing cards and ending the turn, "mouse1" with an event or a composition that waits.
 * Standing decides what counts as an emotion on a tile for Targets, and State puts the snapshot
 * from Look into words.
 */
#include "app/bot/Screen.h"

#include <sstream>

#include "platform/Components.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"

namespace screen {
namespace {
MouseCtrl& mouse() { return *MouseCtrl::Instance(); }
RoundCtrl& round() { return *RoundCtrl::Instance(); }
}  // namespace

// Options start at the event's third child: index 0 is child 2, index 1 is child 3. The index is
// not checked here.
Entity& Option(Entity& event, int index) { return *event.GetChild(2 + index); }
EventButton& Button(Entity& event, int index) { return *Option(event, index).Get<EventButton>(); }

std::vector<int> OpenOptions(Entity& event) {
    std::vector<int> open;
    for (int i = 0; i < 2; ++i)
        if (Button(event, i).isUnlock) open.push_back(i);
    return open;
}

Entity* WaitingEvent() {
    Entity& controller = EventCtrl::Instance()->entity();
    if (controller.childCount() == 0 || mouse().entity().tag != "mouse1") return nullptr;
    Entity* event = controller.GetChild(0);
    // An event being destroyed can still be the first child, so it is ruled out before its option
    // is read. The trigger of option 1 answers for both options.
    return !event->isDestroying() && Option(*event, 1).Get<TriggerArea>()->enabled ? event : nullptr;
}

bool ChoiceOpen() {
    const auto& offered = CardCtrl::Instance()->choiceList;
    // The last card's scale speaks for the whole row: at 199 the answer is still no.
    return !offered.empty() && offered.back() && offered.back()->localScale.x > 199;
}

// A held card does not count here, so WeekPlayer::Step tests isCheck itself before it taps the
// button.
bool CanEndTurn() { return !round().isInSwitch && round().turnNum > 0 && mouse().entity().tag == "mouse"; }

bool CanPlayCards() {
    return round().canCheck && mouse().entity().tag == "mouse" && !mouse().isOnUI && !mouse().isCheck;
}

bool HandSettled() {
    for (const Ref<Entity>& card : HandManager::Instance()->handCard) {
        if (!card) continue;
        const CardBase& base = *card->Get<CardBase>();
        // A played card need not come to rest at its place, so it does not hold up the answer.
        if (base.isUse) continue;
        // The distance takes in depth, measured from z 0. With the other axes exact, a card 0.01
        // off passes and one 0.03 off does not.
        if (!base.isOnHand || (card->position() - Vec3{base.startPos.x, base.startPos.y, 0}).Length() > 0.02f)
            return false;
    }
    return true;
}

bool CompositionReady() {
    const std::vector<Ref<Entity>>& offer = CardCtrl::Instance()->chooseCard;
    if (offer.empty() || mouse().entity().tag != "mouse1") return false;
    // Last night's list can remain with its cards gone; one empty reference is enough for a no, so
    // it does not pass for a new offer.
    for (const Ref<Entity>& card : offer)
        if (!card || card->Get<CardBase>()->isChange || card->Get<CardBase>()->cd > 0) return false;
    return true;
}

bool SleepButtonShown(int child) {
    Entity& button = *EmotionCtrl::Instance()->sleepPanel->GetChild(child);
    // Full alpha is asked for, so a button still fading at 0.99 counts as not shown.
    return button.Get<Group>()->alpha == 1 && button.Get<TriggerArea>()->enabled;
}

bool MorningSettled() {
    const std::vector<Ref<Entity>>& offer = EmotionCtrl::Instance()->dayChooseCard;
    for (const Ref<Entity>& card : offer)
        if (!card || card->Get<CardBase>()->isChange || !card->Get<TriggerArea>()->enabled) return false;
    // An empty list passes the loop untouched, so it has to be turned down here.
    return !offer.empty();
}

// Null means an empty tile or a dying emotion; a caller that must tell them apart looks at
// tile.emotion too, as Targets does.
Emotion* Standing(const Ground& tile) {
    Emotion* emotion = tile.emotion ? tile.emotion->Get<Emotion>() : nullptr;
    return emotion && !emotion->isDeath ? emotion : nullptr;
}

bool AnyNegative() {
    for (const Ref<Entity>& e : EmotionCtrl::Instance()->nagEmoList)
        if (e && !e->Get<Emotion>()->isDeath) return true;
    return false;
}

std::vector<Ground*> Targets(const CardBase& card) {
    std::vector<Ground*> targets;
    for (const Ref<Entity>& entity : GroundCtrl::Instance()->groundList) {
        Ground& tile = *entity->Get<Ground>();
        const Emotion* emotion = Standing(tile);
        if (!emotion && tile.emotion) continue;  // a dying emotion still holds its tile
        bool fits = false;
        // An arrow type without a case here leaves fits false, so its card gets no targets.
        switch (card.arrowType) {
            case ArrowType::singleEmp: fits = !emotion; break;
            case ArrowType::singleNag: fits = emotion && emotion->isNagtive; break;
            case ArrowType::singlePos: fits = emotion && !emotion->isNagtive; break;
            case ArrowType::singleEmo: fits = emotion != nullptr; break;
            default: break;
        }
        if (fits) targets.push_back(&tile);
    }
    return targets;
}

std::vector<Ref<Entity>> Affordable() {
    std::vector<Ref<Entity>> cards;
    const std::vector<Ref<Entity>>& hand = HandManager::Instance()->handCard;
    const PlayerCtrl& player = *PlayerCtrl::Instance();
    for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        if (!*it) continue;
        const CardBase& base = *(*it)->Get<CardBase>();
        // A cost equal to the energy left passes: with 2 energy, a card of 2 is listed and one of
        // 3 is not.
        if (!base.isUse && base.currentEnergy <= player.energy)
            cards.push_back(*it);  // the badge reads 0 for a free card
    }
    return cards;
}

Sight Look() {
    const PlayerCtrl& player = *PlayerCtrl::Instance();
    const EmotionCtrl& emotions = *EmotionCtrl::Instance();
    // The values fill Sight by position, so their order must follow its members; two swapped ints
    // would still compile. The list sizes count empty references and dying emotions too.
    return {round().dayNum,
            round().turnNum,
            round().isNight,
            round().isInSwitch,
            round().canCheck,
            mouse().entity().tag,
            mouse().isOnUI,
            mouse().isCheck,
            HandManager::Instance()->handCard.size(),
            player.energy,
            player.health,
            emotions.posEmoList.size(),
            emotions.nagEmoList.size(),
            EventCtrl::Instance()->entity().childCount(),
            CardCtrl::Instance()->chooseCard.size(),
            emotions.dayChooseCard.size(),
            player.isOver};
}

std::string State() {
    const Sight s = Look();
    std::ostringstream out;
    out << "day " << s.day << " turn " << s.turn << (s.night ? " night" : "") << (s.switching ? " switching" : "")
        << (s.canCheck ? " canCheck" : "") << " pointer " << s.pointer << (s.onUI ? " onUI" : "")
        << (s.holding ? " holding" : "") << " hand " << s.hand << " energy " << s.energy << " health " << s.health
        << " emotions " << s.positives << "+" << s.negatives << " events shown " << s.events << " offered " << s.offered
        << " morning " << s.morning << (s.over ? " over" : "");
    return out.str();
}

}  // namespace screen
