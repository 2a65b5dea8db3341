/*
 * Plays a whole week by polling: OpenWeek seeds the random generators and loads the game scene,
 * then PlayWeek loops until the menu appears or the test has failed. Each pass first lets Watch
 * note what has happened, then checks the time limits, then lets Step make one decision. Step
 * tries the possible situations in a fixed order, from a finished game down to ending the turn. A
 * card goes through PlayACard, Aim, BestTile and Drag, and m_tried keeps it from being tried twice
 * in a turn.
 */
#include "tests/week/WeekBot.h"

#include <algorithm>
#include <sstream>

#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "脚本/CardBase.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HandManager.h"

namespace {
// Bounds of game time: a day takes about three minutes and its night two.
constexpr double kStallSeconds = 120;
constexpr double kDaySeconds = 600;
// Slow days can add up to this limit before one of them breaks its own: five days of 500 s make
// 2500 s, though each is under 600.
constexpr double kWeekSeconds = 2400;
// Sounds that tell how the week ended.
constexpr int kAnxiousDies = 24;
constexpr int kDeathPanel = 23;
// Where a card without arrow is let go: well above the hand.
constexpr Vec3 kDropPoint{0, 0.5f, 0};
// The left part of a hand card, which the card to its right does not cover.
constexpr float kHoverOffset = -0.45f;
// Where the mouse waits between plays: over nothing that reacts to it.
constexpr Vec2 kAway{-10, 5.8f};

// Gives null for an empty tile and for a dying emotion alike; BestTile looks at tile.emotion again
// to tell the two apart.
Emotion* Standing(const Ground& tile) {
    Emotion* emotion = tile.emotion ? tile.emotion->Get<Emotion>() : nullptr;
    return emotion && !emotion->isDeath ? emotion : nullptr;
}

/// Last night's offer stays listed, its cards gone.
bool Offered(const std::vector<Ref<Entity>>& cards) {
    for (const Ref<Entity>& card : cards)
        if (card) return true;
    return false;
}

// Dead emotions can still be in the list, so its size alone would not answer this.
bool AnyNegative() {
    for (const Ref<Entity>& e : EmotionCtrl::Instance()->nagEmoList)
        if (e && !e->Get<Emotion>()->isDeath) return true;
    return false;
}
}  // namespace

// An ending is named before a death if both were noted; with neither, the week counts as
// unfinished.
std::string WeekRecord::Summary() const {
    std::ostringstream out;
    out << (ending ? "ending" : death ? "death" : "unfinished") << " on day " << lastDay << ", " << answered
        << " events, " << cardsPlayed << " cards, " << charactersPicked << " characters picked, " << nights
        << " nights, " << swaps << " swaps, " << seconds << " s; health after sleep:";
    for (int h : healthAfterSleep) out << ' ' << h;
    return out.str();
}

void WeekBot::OpenWeek(std::uint64_t seed, bool english, bool touch) {
    m_touch = touch;
    // The bot draws from its own generator, apart from the game's, so its choices don't shift the
    // game's random sequence. Both start from the same seed, which makes a week repeatable.
    m_choices.seed(static_cast<std::mt19937::result_type>(seed));
    Random::Seed(seed);
    Settings::SetInt("IsTeach", 0);
    // A failed assertion returns before the scene loads; PlayWeek then sees the failure and its
    // loop never starts.
    ASSERT_TRUE(RegisterScenes({.english = english, .touch = touch}));
    game.LoadScene(1);
}

WeekRecord WeekBot::PlayWeek() {
    WeekRecord record;
    const double start = Time::realtime();
    double progressAt = start, dayAt = start;
    std::string progress;
    int day = 0;
    while (!HasFailure()) {
        const double now = Time::realtime();
        // Scene 0 is the menu, the normal way out of the loop. Merely arriving is not enough for
        // backToMenu: its start entry must be found as well.
        if (game.scene().index() == 0) {
            record.backToMenu = game.Find(names::menuStart) != nullptr;
            break;
        }
        Watch(record);
        if (round().dayNum != day) {
            day = round().dayNum;
            dayAt = now;
        }
        std::ostringstream key;
        // The counters are part of the key because an action may leave the state text as it was: a
        // morning swap, for one, can change no value that State prints. Only equality matters, so
        // the numbers need no separators.
        key << State() << record.answered << record.cardsPlayed << record.nights << record.swaps;
        if (key.str() != progress) {
            progress = key.str();
            progressAt = now;
        }
        // These checks don't return: the step below still runs once, then the loop condition sees
        // the failure and the record so far is returned.
        if (now - progressAt > kStallSeconds) ADD_FAILURE() << "nothing moved on for " << kStallSeconds << " s: " << State();
        if (now - dayAt > kDaySeconds) ADD_FAILURE() << "day " << day << " lasted over " << kDaySeconds << " s: " << State();
        if (now - start > kWeekSeconds) ADD_FAILURE() << "the week lasted over " << kWeekSeconds << " s: " << State();
        Step(record);
    }
    record.seconds = static_cast<float>(Time::realtime() - start);
    return record;
}

void WeekBot::Step(WeekRecord& record) {
    // Day and turn in one number: day 2, turn 10 gives 210. The values stay distinct while a day
    // has fewer than 100 turns. A new one clears the tried cards.
    const int turn = round().dayNum * 100 + round().turnNum;
    if (turn != m_turnSeen) {
        m_turnSeen = turn;
        m_tried.clear();
    }
    // The list must not be empty, since size() - 1 would wrap around to a huge index; each branch
    // below makes sure of an entry first.
    auto any = [this](auto& list) { return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(m_choices)]; };

    if (player().isOver) return game.Frames(1);  // the ending or the death panel runs by itself
    if (Entity* event = WaitingEvent()) {
        std::vector<Entity*> open;
        for (int i = 0; i < 2; ++i)
            if (Button(*event, i).isUnlock) open.push_back(&Option(*event, i));
        ASSERT_FALSE(open.empty()) << "an event with no open option: " << IdOf(*event);
        Choose(*any(open));
        ++record.answered;
    } else if (ChoiceOpen()) {
        Tap(any(cards().choiceList)->position());
        ++record.charactersPicked;
        game.Seconds(0.5f);
    } else if (CompositionReady()) {
        Tap(any(cards().chooseCard)->position());
    } else if (ButtonShown(2)) {
        // Child 2 of the sleep panel finishes the night's composition; child 3, tapped in Morning,
        // closes the morning offer.
        Tap(emotions().sleepPanel->GetChild(2)->position());
        ++record.nights;
    } else if (ButtonShown(3) && MorningSettled()) {
        Morning(record);
    } else if (CanPlayCards() && !HandSettled()) {
        // Waiting here, before the branch that may end the turn, keeps the bot from ending it
        // while cards are still on their way into the hand.
        game.Frames(1);
    } else if (!(CanPlayCards() && PlayACard(record))) {
        // Reached when no card is worth playing or play is blocked; a card still held by the
        // pointer delays the end of the turn.
        if (CanEndTurn() && !mouse().isCheck) Tap(round().endButton->position());
        else game.Frames(1);
    }
}

bool WeekBot::CanPlayCards() {
    return round().canCheck && mouse().entity().tag == "mouse" && !mouse().isOnUI && !mouse().isCheck;
}

bool WeekBot::HandSettled() {
    // Cards still flying in from the pile, or easing back, would be caught mid-air.
    for (const Ref<Entity>& card : HandManager::Instance()->handCard) {
        if (!card) continue;
        const CardBase& base = *card->Get<CardBase>();
        if (base.isUse) continue;
        // A card counts as settled within 0.02 units of its resting place. Used cards are skipped
        // above, and an empty hand is settled.
        if (!base.isOnHand || (card->position() - Vec3{base.startPos.x, base.startPos.y, 0}).Length() > 0.02f) return false;
    }
    return true;
}

// True means a card was tried, not that it was played. One attempt per call is enough, because the
// hand may change with it and the next step reads it afresh.
bool WeekBot::PlayACard(WeekRecord& record) {
    const std::vector<Ref<Entity>>& hand = HandManager::Instance()->handCard;
    // From the right: the cards there lie on top.
    for (int i = static_cast<int>(hand.size()) - 1; i >= 0; --i) {
        Entity* card = hand[i].Get();
        if (!card || std::find(m_tried.begin(), m_tried.end(), hand[i]) != m_tried.end()) continue;
        const CardBase& base = *card->Get<CardBase>();
        Vec3 at;
        if (base.isUse || base.currentEnergy > player().energy || !Aim(base, at)) continue;
        // Noted before the drag, so a card that can't be caught or is not accepted isn't tried
        // again all turn, and the turn can end.
        m_tried.push_back(hand[i]);
        if (Drag(*card, at, base.isArrow)) ++record.cardsPlayed;
        return true;
    }
    return false;
}

bool WeekBot::Aim(const CardBase& card, Vec3& at) {
    // A card without arrow needs no tile, only the drop point; `at` is written only when the
    // answer is true.
    if (!card.isArrow) {
        // Damage and locks of every negative emotion would go to waste on an empty field.
        if ((card.damage1 > 0 || card.debuff1 > 0) && !AnyNegative()) return false;
        at = kDropPoint;
        return true;
    }
    Ground* tile = BestTile(card);
    if (!tile) return false;
    at = tile->entity().position();
    return true;
}

// Scores each tile for the card's arrow type and returns the highest, or null if none fits. A
// negative score rules a tile out.
Ground* WeekBot::BestTile(const CardBase& card) {
    const std::vector<Ref<Entity>>& tiles = GroundCtrl::Instance()->groundList;
    // A card that damages or locks looks for negative emotions, one that does neither for positive
    // ones.
    const bool hurts = card.damage > 0 || card.debuff > 0;
    Ground* best = nullptr;
    float bestScore = 0;
    for (const Ref<Entity>& entity : tiles) {
        Ground& tile = *entity->Get<Ground>();
        const Emotion* emotion = Standing(tile);
        if (!emotion && tile.emotion) continue;  // a dying emotion still holds its tile
        float score = -1;
        switch (card.arrowType) {
            case ArrowType::singleEmp:
                if (emotion) break;
                // Next to the negative emotions, where bursts and swallows reach them.
                score = 0;
                // Each negative neighbour adds a point, so an empty tile between two of them
                // scores 2. A tile with none keeps 0 and can still be chosen.
                for (const Ref<Entity>& other : tiles)
                    if (const Emotion* near = Standing(*other->Get<Ground>()); near && near->isNagtive && tile.IsNeighbour(*other->Get<Ground>()))
                        score += 1;
                break;
            case ArrowType::singleNag:
            case ArrowType::singleEmo:
                if (!emotion || emotion->isNagtive != hurts) break;
                // With damage 5, an emotion of health 4 is a kill and scores 104, an anxious one
                // of health 30 scores 50, another of health 20 scores 20. A card that only locks
                // passes over emotions already locked.
                if (!hurts) score = static_cast<float>(emotion->health);
                else if (card.debuff > 0 && card.damage == 0) score = emotion->lockTime > 0 ? -1 : emotion->health;
                else if (emotion->health <= card.damage) score = 100.f + emotion->health;  // a kill, the bigger the better
                else score = emotion->emoType == emotionType::anxious ? 50.f : emotion->health;
                break;
            case ArrowType::singlePos:
                if (emotion && !emotion->isNagtive) score = static_cast<float>(emotion->health);
                break;
            default: break;
        }
        if (score < 0) continue;
        // At most half a point of chance breaks ties without overturning a lead of a full point: a
        // 3 can reach 3.5, still below 4.
        score += std::uniform_real_distribution<float>(0, 0.5f)(m_choices);
        if (!best || score > bestScore) {
            best = &tile;
            bestScore = score;
        }
    }
    return best;
}

Entity* WeekBot::PointerCard() { return mouse().onCard.Get(); }

bool WeekBot::Drag(Entity& card, Vec3 to, bool arrow) {
    // The card may be destroyed once it is played, so after the drag it is reached only through
    // this reference, checked before each use.
    const Ref<Entity> held = card.ref();
    const Vec3 from = card.position() + Vec3{kHoverOffset, 0, 0};
    if (m_touch) game.Touch(from.x, from.y);
    else game.Move(from.x, from.y);
    // The pointer's trigger meets the card's and stays on it a step before the card is its own.
    for (int i = 0; i < 12 && PointerCard() != &card; ++i) game.Frames(1);
    // The card was not caught within 12 frames. A finger is already down and must be lifted; the
    // mouse button has not been pressed yet.
    if (PointerCard() != &card) {
        if (m_touch) game.Lift();
        return false;
    }
    if (!m_touch) game.Press();
    constexpr int kSteps = 24;
    // Moves in a straight line, one step a frame: step 12 is halfway and step 24 lands exactly on
    // `to`.
    for (int step = 1; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        game.Move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        game.Frames(1);
    }
    // An aimed card gets up to 30 more frames to find its target. Without one it is let go all the
    // same, and the result below tells whether it was used.
    for (int i = 0; i < 30 && held && arrow && !held->Get<CardBase>()->target; ++i) game.Frames(1);
    game.Seconds(0.2f);
    if (m_touch) game.Lift();
    else game.Release();
    // The mouse moves off the hand, which lays its cards out again.
    if (!m_touch) game.Move(kAway.x, kAway.y);
    for (int i = 0; i < 120 && mouse().isCheck; ++i) game.Frames(1);
    return held && held->Get<CardBase>()->isUse;
}

bool WeekBot::CompositionReady() {
    const std::vector<Ref<Entity>>& offer = cards().chooseCard;
    // The pointer's tag separates this from the turn: CanPlayCards asks for "mouse", the
    // composition for "mouse1", so they are never both true.
    if (offer.empty() || mouse().entity().tag != "mouse1") return false;
    for (const Ref<Entity>& card : offer)
        if (!card || card->Get<CardBase>()->isChange || card->Get<CardBase>()->cd > 0) return false;
    return true;
}

bool WeekBot::ButtonShown(int child) {
    Entity& button = *emotions().sleepPanel->GetChild(child);
    // A panel button that is still fading has an alpha other than 1 and doesn't count yet, nor
    // does one whose trigger is off.
    return button.Get<Group>()->alpha == 1 && button.Get<TriggerArea>()->enabled;
}

bool WeekBot::MorningSettled() {
    const std::vector<Ref<Entity>>& offer = emotions().dayChooseCard;
    for (const Ref<Entity>& card : offer)
        if (!card || card->Get<CardBase>()->isChange || !card->Get<TriggerArea>()->enabled) return false;
    // An empty offer passes the loop untouched, so it has to be turned down here.
    return !offer.empty();
}

void WeekBot::Morning(WeekRecord& record) {
    // A coin for each point of determination: swap a card of the offer, or keep them all.
    while (player().determination > 0 && m_choices() % 2 == 0) {
        const std::vector<Ref<Entity>>& offer = emotions().dayChooseCard;
        Tap(offer[std::uniform_int_distribution<std::size_t>(0, offer.size() - 1)(m_choices)]->position());
        ++record.swaps;
        // One frame passes before the first check, as the old offer could still look settled right
        // after the tap. The wait then ends after 180 frames at the latest.
        game.Frames(1);
        for (int i = 0; i < 60 * 3 && !MorningSettled(); ++i) game.Frames(1);
    }
    Tap(emotions().sleepPanel->GetChild(3)->position());
}

void WeekBot::Watch(WeekRecord& record) {
    record.lastDay = round().dayNum;
    if (player().isOver) {
        // Once noted, an outcome stays noted, whatever later passes find.
        record.ending = record.ending || plays(kAnxiousDies) > 0;
        record.death = record.death || plays(kDeathPanel) > 0;
    }
    // The hits of sleep time are over once the composition offers cards or the game is lost.
    if (!round().isNight) m_sleptToday = false;
    else if (!m_sleptToday && (Offered(cards().chooseCard) || player().isOver)) {
        // The flag allows one health entry per night, however often this runs; it is cleared as
        // soon as it is no longer night.
        m_sleptToday = true;
        record.healthAfterSleep.push_back(player().health);
    }
}

// Serves both the failure messages and PlayWeek's progress key. A value that changes by itself,
// such as a clock, must stay out, or a stall would look like progress.
std::string WeekBot::State() {
    std::ostringstream out;
    out << "day " << round().dayNum << " turn " << round().turnNum << (round().isNight ? " night" : "")
        << (round().isInSwitch ? " switching" : "") << (round().canCheck ? " canCheck" : "") << " pointer "
        << mouse().entity().tag << (mouse().isOnUI ? " onUI" : "") << (mouse().isCheck ? " holding" : "")
        << " hand " << HandManager::Instance()->handCard.size() << " energy " << player().energy << " health "
        << player().health << " emotions " << emotions().posEmoList.size() << "+" << emotions().nagEmoList.size()
        << " events shown " << events().entity().childCount() << " offered " << cards().chooseCard.size()
        << " morning " << emotions().dayChooseCard.size() << (player().isOver ? " over" : "");
    return out.str();
}
