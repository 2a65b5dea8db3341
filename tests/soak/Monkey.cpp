#include "tests/soak/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>

#include "app/Dump.h"
#include "app/bot/Screen.h"
#include "platform/Components.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "scenes/Scenes.h"
#include "scenes/SceneNames.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/CharacterShow.h"
#include "脚本/ChildParts.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/GroundCtrl.h"
#include "脚本/HandManager.h"
#include "脚本/HoverClick.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PanelMode.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/TeacherCtrl.h"
#include "脚本/UI/ButtonOnChange.h"
#include "脚本/UI/ExitGame.h"
#include "脚本/UI/ExitNight.h"
#include "脚本/UI/MouseOnChange.h"
#include "脚本/UI/StartGame.h"
#include "脚本/主菜单/MenuBtn.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/EventCtrl.h"

namespace {
constexpr float kHalfWidth = 10.7f, kHalfHeight = 6;
/// The game's own warning when a morning swap finds no card: a refusal, not a fault.
constexpr const char* kNoCardToSwap = "无可用卡牌";

/// Where the mouse rests over nothing that reacts to it.
constexpr Vec2 kRestingPlace{-10, 5.8f};

/// Acts kept in the trail: a few minutes of play before a failure.
constexpr std::size_t kTrailLength = 600;

std::string Spot(Vec2 at) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f %.3f", at.x, at.y);
    return text;
}

bool OnScreen(Vec3 p) { return std::abs(p.x) < kHalfWidth && std::abs(p.y) < kHalfHeight; }

/// The alpha a subtree's groups leave the entity, and whether it has any size at all.
bool Visible(const Entity& e) {
    const Vec3 scale = e.lossyScale();
    if (std::abs(scale.x) < 1e-4f || std::abs(scale.y) < 1e-4f) return false;
    float alpha = 1;
    for (const Entity* at = &e; at; at = at->parent())
        if (const Group* group = at->Get<Group>()) alpha *= group->alpha;
    return alpha > 0.05f;
}

/// How much a tap on the entity gets the week on: panels' ways on first, then the night's
/// offered cards, then the end-turn button and the buttons that close panels. In the pause
/// only the settings panel's closing buttons do.
int WayOn(const Entity& e) {
    if (HeldByPause(e)) return 0;
    if (const auto* option = e.Get<EventButton>()) return option->isUnlock ? 3 : 0;
    if (const auto* character = e.Get<CharacterShow>()) return character->isShow ? 0 : 3;
    if (const auto* button = e.Get<MenuBtn>()) return button->isStart ? 3 : 0;
    if (e.Get<ExitNight>() || e.Get<StartGame>()) return 3;
    if (const auto* card = e.Get<CardBase>()) return card->isInCreatCard ? 2 : 0;
    // Paging back through the tutorial is no way on: taken at random with paging forward, it
    // walks the pages to and fro, once for most of a minute before the first day began.
    if (const auto* page = e.Get<TeacherCtrl>()) return page->isNext ? 2 : 0;
    if (const auto* exit = e.Get<ExitGame>()) return exit->isExit ? 0 : 1;
    if (e.Get<MouseOnChange>() || e.Get<ButtonOnChange>()) return 1;
    return 0;
}

bool Leaves(const Entity& e) {
    if (const auto* exit = e.Get<ExitGame>()) return exit->isExit;
    if (const auto* button = e.Get<MenuBtn>()) return !button->isStart;
    return false;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The largest a card is ever drawn: the night's card as it leaves, at 260 in the canvas.
constexpr float kLargestCard = 3;

/// A desk event waiting for its answer: an answer stops its own group taking the pointer.
bool EventOpen() {
    const Entity& events = EventCtrl::Instance()->entity();
    if (events.childCount() == 0) return false;
    const Entity& event = *events.GetChild(0);
    return !event.isDestroying() && event.Get<Group>()->blocksRaycasts;
}
}  // namespace

Monkey::Monkey(const MonkeyRun& run) : m_run(run), m_random(run.seed), m_planner(MakePlannerBot(run.seed)) {
    Restart();
    // A game scene opened directly shows the tutorial on odd seeds, as the menu leaves it.
    if (run.scene == 1) {
        Settings::SetInt("IsTeach", static_cast<int>(run.seed % 2));
        m_game->LoadScene(1);
    }
}

void Monkey::Restart() {
    if (m_game) {
        Note("restart");
        m_pastSeconds = seconds();
    }
    m_game.reset();
    m_game = std::make_unique<TestGame>(m_run.seed);
    m_logSeen = 0;
    RegisterScenes({.english = m_run.english, .touch = m_run.touch});
    Time::SetSpeed(m_run.speed);
    m_game->LoadScene(0);
}

double Monkey::seconds() const { return m_pastSeconds + static_cast<double>(Time::frameCount()) / 60.0; }

std::string Monkey::Progress() const {
    const Scene& scene = m_game->scene();
    if (scene.index() != 1) return "scene " + std::to_string(scene.index());
    const RoundCtrl& round = *RoundCtrl::Instance();
    return "scene 1 day " + std::to_string(round.dayNum) + " turn " + std::to_string(round.turnNum);
}

int Monkey::Day() const {
    return m_game->scene().index() == 1 && RoundCtrl::Instance() ? RoundCtrl::Instance()->dayNum : 0;
}

std::string Monkey::Faults() {
    std::string faults = std::exchange(m_pending, {});
    const auto& log = m_game->log();
    for (; m_logSeen < log.size(); ++m_logSeen)
        if (log[m_logSeen].level == LogLevel::Warning && log[m_logSeen].text != kNoCardToSwap)
            faults += "warning: " + log[m_logSeen].text + "\n";
    m_game->scene().Visit([&](Entity& e) {
        if (!Finite(e.position())) faults += "not a number: " + m_game->scene().PathOf(e) + "\n";
        return true;
    });
    if (m_game->scene().index() == 1 && RoundCtrl::Instance()) {
        faults += GameFaults();
        faults += ClockFaults();
    } else {
        m_clock = {1, 0};
    }
    if (SceneManager::quitRequested()) Restart();
    return faults;
}

std::string Monkey::ClockFaults() {
    const RoundCtrl& round = *RoundCtrl::Instance();
    const std::pair<int, int> now{round.dayNum, round.turnNum};
    const auto [day, turn] = std::exchange(m_clock, now);
    // On by one turn; the morning's next day, which opens at turn 0; or a new week. A turn
    // begun twice skips one.
    const bool fair = now == std::pair{day, turn} || now == std::pair{day, turn + 1} ||
                      (now.first == day + 1 && (now.second == turn || now.second == 0)) ||
                      (now.first == day && now.second == 0 && turn == 10) || (now.first == 1 && now.second <= 1);
    if (fair && now.second <= 10) return {};
    return "the clock went from day " + std::to_string(day) + " turn " + std::to_string(turn) + " to day " +
           std::to_string(now.first) + " turn " + std::to_string(now.second) + "\n";
}

std::string Monkey::GameFaults() const {
    std::string faults;
    const Scene& scene = m_game->scene();
    scene.Visit([&](Entity& e) {
        if (e.Get<CardBase>() && e.activeInHierarchy() && e.lossyScale().x > kLargestCard)
            faults += "a card drawn at scale " + std::to_string(e.lossyScale().x) + ": " + scene.PathOf(e) + "\n";
        return true;
    });
    const MouseCtrl& mouse = *MouseCtrl::Instance();
    for (const Ref<Entity>& card : PlayerCtrl::Instance()->deck) {
        if (!card)
            faults += "a destroyed card in the deck\n";
        else if (mouse.onCard == card)
            faults += "the pointer holds a deck card: " + scene.PathOf(*card) + "\n";
    }
    if (EventOpen() && !IsPanelPointer(mouse.entity())) faults += "a desk event is open in play mode\n";
    return faults;
}

std::string Monkey::Phase() const {
    const Scene& scene = m_game->scene();
    if (scene.index() != 1 || !RoundCtrl::Instance()) return Progress();
    const RoundCtrl& round = *RoundCtrl::Instance();
    const CardCtrl& cards = *CardCtrl::Instance();
    auto bit = [](bool b) { return b ? '1' : '0'; };
    std::string phase = Progress() + " ";
    for (bool b :
         {round.isInSwitch, round.isNight, EmotionCtrl::Instance()->offerFading, EventOpen(), !cards.choiceList.empty(),
          !cards.chooseCard.empty(), scene.Find(names::deckPanel)->Get<Group>()->blocksRaycasts,
          scene.Find(names::settingsPanel)->localScale.x > 0.5f, IsPanelPointer(MouseCtrl::Instance()->entity())})
        phase += bit(b);
    return phase;
}

void Monkey::Provoke() {
    const std::string from = Phase();
    const double since = seconds();
    // Now and then the way on is tapped twice, as a double click: the second tap meets the
    // screen that the first one started changing.
    const bool twice = Chance(0.25f);
    while (Phase() == from && seconds() - since < 30) {
        Play(twice);
        // A fault on the way is kept for the caller's check after the act.
        if (std::string faults = Faults(); !faults.empty()) {
            m_pending = faults;
            return;
        }
    }
    const float wait = Uniform(0, 1.5f);
    Note("changed; acting in " + std::to_string(wait) + " s");
    m_game->Seconds(wait);
    ActOnChange();
}

void Monkey::ActOnChange() {
    std::vector<Target> targets = Targets();
    std::erase_if(targets, [](const Target& t) { return t.leaves; });
    const Vec2 at = targets.empty()
                        ? AnyPoint()
                        : targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(m_random)].at;
    const float roll = Uniform(0, 1);
    if (roll < 0.2f)
        Tap(at);
    else if (roll < 0.35f)
        Rest(at, Uniform(0.2f, 4), true);
    else if (roll < 0.5f)
        Rest(at, Uniform(0.2f, 4), false);
    else if (roll < 0.6f)
        HoldAcrossChange(at);
    else if (roll < 0.7f)
        DoubleTap(at);
    else if (roll < 0.816f)
        OpenPanel();
    else if (roll < 0.82f)
        LeaveTheWeek();
    else if (roll < 0.9f)
        PressKey(static_cast<Key>(std::uniform_int_distribution<int>(0, static_cast<int>(Key::Count) - 1)(m_random)));
    else if (!PlayCard())
        Slide(AnyPoint(), at, static_cast<int>(Uniform(5, 40)));
}

void Monkey::OpenPanel() {
    if (m_game->scene().index() != 1) return Tap(AnyPoint());
    Entity* opener = m_game->Find(Chance(0.7f) ? names::settingsButton : names::deckButton);
    Tap(opener->position().xy());
    m_game->Seconds(Uniform(0, 0.7f));
    std::vector<Target> targets = Targets();
    std::erase_if(targets, [](const Target& t) { return t.leaves; });
    if (targets.empty() || Chance(0.4f))
        PressKey(Key::Escape);
    else
        Tap(targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(m_random)].at);
}

void Monkey::LeaveTheWeek() {
    if (m_game->scene().index() != 1) return Tap(AnyPoint());
    const Entity& panel = *m_game->Find(names::settingsPanel);
    Tap(m_game->Find(names::settingsButton)->position().xy());
    m_game->Seconds(Uniform(0.2f, 0.7f));
    Tap(ChildOf(panel, SettingsPart::mainMenu)->position().xy());
    m_game->Seconds(Uniform(0.1f, 0.6f));
    Tap(ChildOf(*ChildOf(panel, SettingsPart::question), QuestionPart::leave)->position().xy());
}

void Monkey::Rest(Vec2 at, float seconds, bool pressed) {
    Note((pressed ? "hold " : "rest ") + Spot(at) + " for " + std::to_string(seconds) + " s");
    // A finger only moves the pointer while it is down: on touch a rest is a held finger.
    if (m_run.touch)
        m_game->Touch(at.x, at.y);
    else
        m_game->Move(at.x, at.y);
    if (pressed && !m_run.touch) m_game->Press();
    m_game->Seconds(seconds);
    if (m_run.touch)
        m_game->Lift();
    else if (pressed)
        m_game->Release();
    const Vec2 away = AnyPoint();
    m_game->Move(away.x, away.y);
    m_game->Frames(1);
}

void Monkey::HoldAcrossChange(Vec2 at) {
    Note("hold " + Spot(at) + " across the next change");
    if (m_run.touch) {
        m_game->Touch(at.x, at.y);
    } else {
        m_game->Move(at.x, at.y);
        m_game->UntilFixedStep();
        m_game->Press();
    }
    const std::string from = Phase();
    for (const double since = seconds(); Phase() == from && seconds() - since < 8;) m_game->Frames(1);
    m_game->Seconds(Uniform(0, 0.5f));
    if (m_run.touch)
        m_game->Lift();
    else
        m_game->Release();
}

void Monkey::DoubleTap(Vec2 at) {
    Tap(at);
    m_game->Frames(static_cast<int>(Uniform(0, 12)));
    Tap(at);
}

void Monkey::Keep(const std::string& stem) {
    WriteDump(m_game->scene(), stem + ".json");
    m_game->engine().Screenshot(stem + ".png");
    std::ofstream trail(stem + ".trail");
    for (const std::string& act : m_trail) trail << act << '\n';
}

void Monkey::Note(const std::string& act) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "frame %lld, %.3f s, ", Time::frameCount(), Time::time());
    m_trail.push_back(stamp + Phase() + ": " + act);
    if (m_trail.size() > kTrailLength) m_trail.pop_front();
}

void Monkey::PressKey(Key key) {
    Note("key " + std::string(KeyName(key)));
    m_game->Key(key);
}

std::vector<Monkey::Target> Monkey::Targets() const {
    std::vector<Target> targets;
    m_game->scene().Visit([&](Entity& e) {
        const auto* area = e.Get<TriggerArea>();
        // What an open panel covers takes no click: the way on is then the panel's own button.
        if (area && area->enabled && e.activeInHierarchy() && !e.tag.starts_with("mouse") && OnScreen(e.position()) &&
            Visible(e) && !m_game->scene().ClickTargetOver(e, e.position().xy()))
            targets.push_back({e.position().xy(), WayOn(e), Leaves(e), e.Get<ExitGame>() ? 0.7f : 0.2f});
        return true;
    });
    return targets;
}

void Monkey::Tap(Vec2 at) {
    Note("tap " + Spot(at));
    if (!m_run.touch) {
        m_game->Click(at.x, at.y);
        return;
    }
    m_game->Touch(at.x, at.y);
    m_game->UntilFixedStep();
    m_game->Frames(1);
    m_game->Lift();
}

void Monkey::Slide(Vec2 from, Vec2 to, int steps) {
    Note("slide " + Spot(from) + " to " + Spot(to) + " in " + std::to_string(steps) + " frames");
    if (m_run.touch)
        m_game->Touch(from.x, from.y);
    else
        m_game->Move(from.x, from.y);
    // The pointer must have reached the card (a fixed step's overlap) before the press.
    m_game->UntilFixedStep();
    m_game->UntilFixedStep();
    if (!m_run.touch) m_game->Press();
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        m_game->Move(math::Lerp(from.x, to.x, t), math::Lerp(from.y, to.y, t));
        m_game->Frames(1);
    }
    m_game->Seconds(Uniform(0, 0.5f));
    if (m_run.touch)
        m_game->Lift();
    else
        m_game->Release();
}

bool Monkey::PlayCard() {
    if (m_game->scene().index() != 1) return false;
    const auto& hand = HandManager::Instance()->handCard;
    if (hand.empty()) return false;
    const Ref<Entity>& card = hand[std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(m_random)];
    if (!card) return false;
    Vec2 to{Uniform(-8, 8), Uniform(-1.5f, 4)};
    const auto& tiles = GroundCtrl::Instance()->groundList;
    if (card->Get<CardBase>()->isArrow && !tiles.empty()) {
        const Ref<Entity>& tile = tiles[std::uniform_int_distribution<std::size_t>(0, tiles.size() - 1)(m_random)];
        if (tile) to = tile->position().xy();
    }
    Slide(card->position().xy(), to, 20);
    return true;
}

void Monkey::Fool() {
    const float roll = Uniform(0, 1);
    if (roll < 0.3f) {
        Tap(AnyPoint());
    } else if (roll < 0.6f) {
        const std::vector<Target> targets = Targets();
        if (!targets.empty())
            Tap(targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(m_random)].at);
    } else if (roll < 0.75f) {
        Slide(AnyPoint(), AnyPoint(), static_cast<int>(Uniform(1, 30)));
    } else if (roll < 0.9f) {
        PlayCard();
    } else {
        const float wait = Uniform(0, 2);
        Note("wait " + std::to_string(wait) + " s");
        m_game->Seconds(wait);
    }
}

void Monkey::Play(bool twice) {
    std::vector<Target> ways;
    int best = 1;
    for (const Target& target : Targets()) {
        if (target.priority < best) continue;
        if (target.priority > best) ways.clear();
        best = target.priority;
        ways.push_back(target);
    }
    // The end-turn button waits while the player plays its cards.
    if (best <= 1 && PlanCard()) return;
    if (ways.empty()) {
        Note("wait 0.5 s");
        m_game->Seconds(0.5f);
        return;
    }
    const Target* way = &ways[std::uniform_int_distribution<std::size_t>(0, ways.size() - 1)(m_random)];
    // The planner's pick, when it is one of the ways on now (not under the pause, say).
    if (const std::optional<Vec2> planned = PlannedChoice())
        for (const Target& target : ways)
            if ((target.at - *planned).Length() < 0.01f) way = &target;
    if (twice)
        DoubleTap(way->at);
    else
        Tap(way->at);
    m_game->Seconds(way->settle);
}

bool Monkey::PlanCard() {
    if (m_game->scene().index() != 1 || Time::paused() || !screen::CanPlayCards()) return false;
    // A card under the resting mouse stands lifted: the pointer leaves the hand for it to settle.
    if (!m_run.touch) m_game->Move(kRestingPlace.x, kRestingPlace.y);
    // Meanwhile a leave asked for before may take the week away.
    const auto inWeek = [this] { return m_game->scene().index() == 1; };
    for (int frame = 0; frame < 60 && inWeek() && !screen::HandSettled(); ++frame) m_game->Frames(1);
    if (!inWeek() || !screen::HandSettled()) return false;
    const RoundCtrl& round = *RoundCtrl::Instance();
    if (const int turn = round.dayNum * 100 + round.turnNum; turn != m_turnSeen) {
        m_turnSeen = turn;
        m_tried.clear();
    }
    std::vector<Ref<Entity>> untried;
    for (const Ref<Entity>& card : screen::Affordable())
        if (std::find(m_tried.begin(), m_tried.end(), card) == m_tried.end()) untried.push_back(card);
    const std::optional<CardPlay> play = untried.empty() ? std::nullopt : m_planner->NextPlay(untried);
    if (!play) return false;
    m_tried.push_back(play->card);
    Slide(play->card->position().xy(), play->at.xy(), 20);
    return true;
}

std::optional<Vec2> Monkey::PlannedChoice() {
    if (m_game->scene().index() != 1 || !RoundCtrl::Instance()) return std::nullopt;
    if (Entity* event = screen::WaitingEvent()) {
        const std::vector<int> open = screen::OpenOptions(*event);
        if (!open.empty()) return screen::Option(*event, m_planner->Answer(*event, open)).position().xy();
    }
    if (screen::ChoiceOpen()) {
        std::vector<Entity*> offer;
        for (const Ref<Entity>& card : CardCtrl::Instance()->choiceList)
            if (card) offer.push_back(card.Get());
        if (!offer.empty()) return m_planner->PickCharacter(offer)->position().xy();
    }
    return std::nullopt;
}

Vec2 Monkey::AnyPoint() { return {Uniform(-kHalfWidth, kHalfWidth), Uniform(-kHalfHeight, kHalfHeight)}; }

float Monkey::Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }

bool Monkey::Chance(float p) { return Uniform(0, 1) < p; }
