// Settings, random draws, the log and scene loading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
struct SettingsFile : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mw-settings-" + std::to_string(::getpid()));
    std::string path = (dir / "sub" / "settings.txt").string();
    void SetUp() override { Log::Clear(); }
    void TearDown() override {
        Settings::Open("");
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir / "sub");
        std::ofstream(path) << text;
    }
};
}  // namespace

TEST_F(SettingsFile, RoundTripThroughTheFile) {
    Settings::Open(path);
    EXPECT_EQ(Settings::GetInt("IsTeach", 7), 7);
    Settings::SetInt("IsTeach", 0);
    Settings::SetInt("Other", -3);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Settings::Open("");
    EXPECT_EQ(Settings::GetInt("IsTeach", 1), 1);
    Settings::Open(path);
    EXPECT_EQ(Settings::GetInt("IsTeach", 1), 0);
    EXPECT_EQ(Settings::GetInt("Other"), -3);
    EXPECT_TRUE(Log::entries().empty());
}

TEST_F(SettingsFile, DamagedFileGivesOneWarningAndTheDefaults) {
    for (const char* text : {"IsTeach=1\ngarbage\n", "IsTeach=one\n", "=4\n", "IsTeach=1x\n", "\x01\x02\xff"}) {
        SCOPED_TRACE(text);
        Log::Clear();
        Write(text);
        Settings::Open(path);
        EXPECT_EQ(Settings::GetInt("IsTeach", 5), 5);
        ASSERT_EQ(Log::entries().size(), 1u);
        EXPECT_EQ(Log::entries()[0].level, LogLevel::Warning);
        Settings::SetInt("IsTeach", 1);  // a save repairs it
        Settings::Open(path);
        EXPECT_EQ(Settings::GetInt("IsTeach"), 1);
        EXPECT_EQ(Log::entries().size(), 1u);
    }
}

TEST_F(SettingsFile, DefaultPathFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(Settings::DefaultPath(), "/tmp/cfg/moodweek/settings.txt");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(Settings::DefaultPath(), std::string(std::getenv("HOME")) + "/.config/moodweek/settings.txt");
    old ? ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
}

TEST(RandomDraws, IntegersExcludeTheUpperBoundFloatsReachBoth) {
    RandomStream r(42);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawTop |= v == 6;
        const float f = r.Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        ASSERT_LE(r.InsideUnitSphere().Length(), 1.f + 1e-6f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomDraws, SameSeedSameDrawsAndTheLookStreamNeverShiftsTheGame) {
    auto draws = [](bool useLook) {
        Random::Seed(9);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) {
            if (useLook) Random::Look().Range(0.f, 1.f);
            out.push_back(Random::Range(0, 1000));
        }
        return out;
    };
    const auto nine = draws(false);
    EXPECT_EQ(nine, draws(true));
    Random::Seed(10);
    std::vector<int> ten;
    for (int i = 0; i < 20; ++i) ten.push_back(Random::Range(0, 1000));
    EXPECT_NE(nine, ten);
}

TEST(Scenes, LoadWaitsForTheEndOfTheFrameAndStartsAFreshClock) {
    TestGame game;
    Journal journal;
    SceneManager::Register(7, [&](Scene& s) { s.Create("seven").Add<Probe>(&journal); });
    game.Load([&](Scene& s) {
        s.Create("first").Add<Probe>(&journal).onUpdate = [](Probe&) { SceneManager::LoadScene(7); };
    });
    journal.clear();
    game.Frames(1);
    EXPECT_EQ(game.scene().index(), 7);
    // The old scene is unloaded without callbacks; the new one is built whole, then awoken.
    EXPECT_EQ(journal, (Journal{"first Start", "first Update", "seven Awake", "seven OnEnable"}));
    EXPECT_DOUBLE_EQ(Time::time(), 0);
    EXPECT_EQ(game.Find("first"), nullptr);
}

TEST(Scenes, UnknownIndexWarnsAndGivesAnEmptyScene) {
    TestGame game;
    Scene& s = game.LoadScene(99);
    EXPECT_TRUE(s.roots().empty());
    EXPECT_EQ(game.log().size(), 1u);
}

TEST(Scenes, QuitEndsTheFrameLoop) {
    TestGame game;
    game.Load([](Scene&) {});
    EXPECT_TRUE(game.engine().Frame());
    SceneManager::Quit();
    EXPECT_FALSE(game.engine().Frame());
}
