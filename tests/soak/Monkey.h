// A player for soak tests: the real scenes on the headless back end, driven either by random
// taps, drags and waits, or by a player who takes whatever way on the screen offers (an
// event's option, a panel's button, the end-turn button) and plays a card now and then.
// After each act it can say what has gone wrong: an engine warning, a position that is not
// a number. A quit from the menu starts a new engine on the menu, as a player restarts.
#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "tests/support/TestGame.h"

struct MonkeyRun {
    std::uint32_t seed;
    bool english;
    bool touch;
    int scene;  ///< 0 the main menu, 1 the game scene
};

class Monkey {
public:
    explicit Monkey(const MonkeyRun& run);

    /// One random act: a tap anywhere or on something that takes taps, a drag, a card slid
    /// anywhere, or a wait.
    void Fool();
    /// One act of a player who wants to get on: the way on when one shows, else a card played
    /// or a short wait.
    void Play();

    /// Game time run so far, over every engine.
    double seconds() const;
    /// Where the week stands ("scene 1 day 2 turn 3"): it changes whenever the game gets on.
    std::string Progress() const;
    /// What has gone wrong since the last call; empty when nothing has.
    std::string Faults();
    /// Writes the state dump and a screenshot as STEM.json and STEM.png, to look at a failure.
    void Keep(const std::string& stem);
    TestGame& game() { return *m_game; }

private:
    struct Target {
        Vec2 at;
        int priority;  ///< how much of a way on it is; 0 for taps that lead nowhere new
    };
    void Restart();
    std::vector<Target> Targets() const;
    void Tap(Vec2 at);
    void Slide(Vec2 from, Vec2 to, int steps);
    /// Slides a random card of the hand to where it is played: a tile for an aimed card,
    /// above the hand for the others.
    bool PlayCard();
    Vec2 AnyPoint();
    float Uniform(float low, float high);
    bool Chance(float p);

    MonkeyRun m_run;
    std::mt19937 m_random;
    std::unique_ptr<TestGame> m_game;
    double m_pastSeconds = 0;
    std::size_t m_logSeen = 0;
};
