// The window benchmark's scripted play, replayed headless for as long as the benchmark plays
// it: its figures are worth something only if the game is in the week's play all through,
// not resting in the menu after a death.
#include <gtest/gtest.h>

#include "PlayScript.h"
#include "PlayTimeline.h"

namespace {

std::string Describe(const Timeline& t) {
    std::string text;
    for (const Stretch& s : t.stretches)
        text += std::to_string(s.from) + "-" + std::to_string(s.to) + " " + NameOf(s.doing) + " day " +
                std::to_string(s.day) + " turn " + std::to_string(s.turn) + "\n";
    return text;
}

TEST(BenchmarkPlay, PlaysWeekAfterWeekThroughDeathsForTheWholeRun) {
    constexpr double length = 900;
    const Timeline t = ReplayTimeline(MakePlayScript(length));
    ASSERT_EQ(t.error, "");
    ASSERT_FALSE(t.stretches.empty());
    EXPECT_GE(t.stretches.back().to, length);
    EXPECT_GT(t.Seconds(Doing::Over), 0) << "this seed's first week ends in a death, so the run starts a second";
    EXPECT_LE(t.Longest(Doing::Menu), 30) << Describe(t);
    EXPECT_LE(t.Longest(Doing::Tutorial), 10) << Describe(t);
    EXPECT_LT(t.Seconds(Doing::Menu) + t.Seconds(Doing::Tutorial) + t.Seconds(Doing::Over), length / 10);
    EXPECT_GT(t.Seconds(Doing::Night), 20);
    EXPECT_GT(t.Seconds(Doing::Morning), 5);
    // The last minutes, where the memory figure is read, are still in play.
    for (Doing late : {Doing::Drags, Doing::EnemyPhase})
        EXPECT_GT(t.Seconds(late, length - 150, length), 5) << NameOf(late) << "\n" << Describe(t);
}

TEST(BenchmarkPlay, FromTheMenuPagesThroughTheTutorialIntoTheWeek) {
    std::string script = MakePlayScript(120);
    script.replace(script.find("scene 1"), 7, "scene 0");
    const Timeline t = ReplayTimeline(script);
    ASSERT_EQ(t.error, "");
    EXPECT_LE(t.Longest(Doing::Menu), 30) << Describe(t);
    EXPECT_GT(t.Seconds(Doing::Tutorial), 0) << "every visit of the menu asks for the tutorial";
    EXPECT_LE(t.Longest(Doing::Tutorial), 10) << Describe(t);
    EXPECT_GT(t.Seconds(Doing::Drags), 5) << Describe(t);
}

}  // namespace
