// A player for soak tests: the real scenes on the headless back end, driven either by random
// taps, drags and waits, or by a player who takes whatever way on the screen offers (an
// event's option, a panel's button, the end-turn button) and plays its cards as the planner
// bot would, so that its weeks reach Friday and their end.
// A third kind acts around the moments the screen changes (a turn's switch, the night, the
// morning's offer fading, a desk event, a panel opening or closing), where a click, a held
// finger or a resting pointer meets half-built screens. After each act it can say what has
// gone wrong: an engine warning, a position that is not a number, a card drawn larger than
// any shown card, a dead card in the deck or under the pointer, a desk event open while the
// pointer is in play mode. A quit from the menu starts a new engine on the menu, as a player
// restarts.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/bot/Bot.h"
#include "platform/Math.h"
#include "tests/support/TestGame.h"

struct MonkeyRun {
    std::uint32_t seed;
    bool english;
    bool touch;
    int scene;        ///< 0 the main menu, 1 the game scene
    float speed = 1;  ///< the game speed the run starts at (keys may change it)
};

class Monkey {
public:
    explicit Monkey(const MonkeyRun& run);

    /// One random act: a tap anywhere or on something that takes taps, a drag, a card slid
    /// anywhere, or a wait.
    void Fool();
    /// One act of a player who wants to get on: the card the planner would play, else the way
    /// on when one shows (the planner's pick among an event's options or the companions;
    /// tapped `twice` quickly, as a double click, when asked), else a short wait.
    void Play(bool twice = false);
    /// Takes the way on (now and then with a double click), waits for the screen to change,
    /// and then acts on it at a random moment soon after: a tap, a double click, a hold, a
    /// press held until the screen changes again, a rest and a move away, a card slid across
    /// it, a key, a panel opened over it and answered at a random moment of its opening, or
    /// now and then the week left for the menu.
    void Provoke();

    /// Game time run so far, over every engine.
    double seconds() const;
    /// Where the week stands ("scene 1 day 2 turn 3"): it changes whenever the game gets on.
    std::string Progress() const;
    /// The day of the week on show, 0 outside the game scene.
    int Day() const;
    /// What has gone wrong since the last call; empty when nothing has.
    std::string Faults();
    /// Writes the state dump, a screenshot and the trail of the last acts as STEM.json,
    /// STEM.png and STEM.trail, to look at a failure.
    void Keep(const std::string& stem);
    TestGame& game() { return *m_game; }

private:
    struct Target {
        Vec2 at;
        int priority;  ///< how much of a way on it is; 0 for taps that lead nowhere new
        bool leaves;   ///< back to the menu or out of the game: the week would start over
        /// Seconds to let pass after a tap on it: a closing panel shrinks away meanwhile,
        /// where a tap on its button again would start the closing over.
        float settle;
    };
    void Restart();
    /// Adds an act to the trail, stamped with the frame, the game time and the phase.
    void Note(const std::string& act);
    /// What the screens show now, changing whenever a phase changes.
    std::string Phase() const;
    /// One random act on what takes taps now.
    void ActOnChange();
    /// The pointer (or a finger) resting on a point for `seconds`, pressed or not, then away.
    void Rest(Vec2 at, float seconds, bool pressed);
    std::string GameFaults() const;
    /// The week's clock since the last call: a turn begun twice shows as one skipped.
    std::string ClockFaults();
    std::vector<Target> Targets() const;
    void Tap(Vec2 at);
    /// Two taps on one point, 0-11 frames apart.
    void DoubleTap(Vec2 at);
    /// Presses (or puts a finger down) on a point and holds it until the phase changes, at
    /// most 8 s, then lets go up to 0.5 s later.
    void HoldAcrossChange(Vec2 at);
    void PressKey(Key key);
    void Slide(Vec2 from, Vec2 to, int steps);
    /// The settings or the deck view opened over the screen, then a tap or Escape 0-0.7 s later.
    void OpenPanel();
    /// The settings opened over the screen, then Main Menu and Leave, each a moment later: the
    /// week fades out while the screen goes on changing.
    void LeaveTheWeek();
    /// Slides a random card of the hand to where it is played: a tile for an aimed card,
    /// above the hand for the others.
    bool PlayCard();
    /// Plays the card the planner picks among those not tried this turn, or waits while the
    /// hand settles; false when it would end the turn.
    bool PlanCard();
    /// What the planner would tap in an event waiting for its answer or an open companion
    /// offer; none elsewhere.
    std::optional<Vec2> PlannedChoice();
    Vec2 AnyPoint();
    float Uniform(float low, float high);
    bool Chance(float p);

    MonkeyRun m_run;
    std::mt19937 m_random;
    std::unique_ptr<TestGame> m_game;
    double m_pastSeconds = 0;
    std::size_t m_logSeen = 0;
    std::string m_pending;  ///< faults met inside an act, for the next Faults()
    std::deque<std::string> m_trail;
    std::unique_ptr<Bot> m_planner;
    std::vector<Ref<Entity>> m_tried;  ///< this turn's cards the planner played or tried
    int m_turnSeen = -1;
    std::pair<int, int> m_clock{1, 0};  ///< the day and turn at the last check
};
