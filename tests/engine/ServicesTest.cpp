// Settings, random draws, the log and scene loading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/Components.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
// Checks services whose state is shared by the whole process: the settings and their file, the
// log, the random streams, and scene changes with their sounds. The fixture therefore clears the
// log, so that warnings can be counted, and lets go of the settings file before its directory is
// deleted. The settings tests change a value and open the file again, so that what they read came
// from the disk. The scene tests run whole frames, as a change of scene takes effect only at the
// end of one.
struct SettingsFile : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mw-settings-" + std::to_string(::getpid()));
    // The fixture does not create sub, so in the round trip the settings code has to make the
    // directories itself.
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
    // Opening no file drops the values in memory: the 1 below is the default, and the 0 read after
    // reopening comes from the file. SetInt has saved it without a separate call.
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
        // One bad line spoils the whole file: the first text has a good IsTeach=1 above the
        // garbage, and still the default 5 is given.
        EXPECT_EQ(Settings::GetInt("IsTeach", 5), 5);
        ASSERT_EQ(Log::entries().size(), 1u);
        EXPECT_EQ(Log::entries()[0].level, LogLevel::Warning);
        Settings::SetInt("IsTeach", 1);  // a save repairs it
        Settings::Open(path);
        EXPECT_EQ(Settings::GetInt("IsTeach"), 1);
        EXPECT_EQ(Log::entries().size(), 1u);
    }
}

TEST_F(SettingsFile, CommentsAByteOrderMarkAndSpacesAroundTheSignAreRead) {
    Write("\xEF\xBB\xBF# the player's own note\n IsTeach = 1 \n\nOther=2\r\n");
    Settings::Open(path);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 1);
    EXPECT_EQ(Settings::GetInt("Other"), 2);
    EXPECT_TRUE(Log::entries().empty());
    Settings::SetInt("IsTeach", 0);
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The changed line is written in its old place, and the note, the blank line and the order are
    // kept. The byte order mark, the spaces and the carriage return are gone.
    EXPECT_EQ(text, "# the player's own note\nIsTeach=0\n\nOther=2\n");
}

TEST_F(SettingsFile, ASymbolicLinkIsWrittenThroughToItsTarget) {
    Write("IsTeach=1\n");
    const std::filesystem::path link = dir / "link.txt";
    std::filesystem::create_symlink(path, link);
    Settings::Open(link.string());
    Settings::SetInt("IsTeach", 0);
    // A save that renamed a new file over the link itself would leave a plain file here and the
    // target unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    Settings::Open(path);
    EXPECT_EQ(Settings::GetInt("IsTeach", 1), 0);
}

TEST_F(SettingsFile, WhatCannotBeReadAsASettingsFileIsNeverReplaced) {
    std::filesystem::create_directories(dir / "sub");
    const std::string fifo = (dir / "fifo").string(), huge = (dir / "huge.txt").string();
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The first line is a good one, so the default 5 below shows that the file is refused as a
    // whole and not read in part.
    std::ofstream(huge) << "IsTeach=1\n" << std::string(70 * 1024, '#');
    for (const std::string& file : {fifo, huge, (dir / "sub").string()}) {
        SCOPED_TRACE(file);
        Log::Clear();
        const auto before = std::filesystem::status(file).type();
        const auto size = std::filesystem::is_regular_file(file) ? std::filesystem::file_size(file) : 0;
        Settings::Open(file);
        EXPECT_EQ(Settings::GetInt("IsTeach", 5), 5);
        Settings::SetInt("IsTeach", 0);
        EXPECT_EQ(Settings::GetInt("IsTeach"), 0) << "kept in memory";
        EXPECT_EQ(std::filesystem::status(file).type(), before);
        if (size) {
            EXPECT_EQ(std::filesystem::file_size(file), size);
        }
        ASSERT_EQ(Log::entries().size(), 1u);
        EXPECT_EQ(Log::entries()[0].level, LogLevel::Warning);
    }
}

TEST_F(SettingsFile, TwoInstancesSavingAtOnceLeaveAWholeFile) {
    Write("IsTeach=1\n");
    Settings::Open(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    for (int i = 0; i < 300; ++i) Settings::SetInt(child == 0 ? "Child" : "Parent", i);
    // _exit skips the fixture's TearDown, which would delete the directory while the parent may
    // still be saving.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    Settings::Open(path);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 1) << "the file was emptied";
    EXPECT_TRUE(Log::entries().empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir / "sub"))
        EXPECT_EQ(entry.path().string(), path) << "a temporary file was left behind";
}

TEST_F(SettingsFile, WithoutAUsableHomeTheSettingsStayInMemory) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Copied, since the pointers from getenv may not hold once the environment changes; xdg itself
    // serves below only to tell unset from set.
    const std::string savedXdg = xdg ? xdg : "", savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("XDG_CONFIG_HOME");
    for (const char* home : {"", "/nowhere/at/all"}) {
        SCOPED_TRACE(home);
        Log::Clear();
        ::setenv("HOME", home, 1);
        EXPECT_EQ(Settings::DefaultPath(), "");
        EXPECT_EQ(Log::entries().size(), 1u);
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    xdg ? ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SettingsFile, DefaultPathFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(Settings::DefaultPath(), "/tmp/cfg/moodweek/settings.txt");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // An empty XDG_CONFIG_HOME counts as unset, so the path falls back to HOME.
    EXPECT_EQ(Settings::DefaultPath(), std::string(std::getenv("HOME")) + "/.config/moodweek/settings.txt");
    old ? ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
}

TEST(LogLines, WrittenOnAnotherThreadWhileTheLogIsReadAreKeptWhole) {
    // Pictures and texts painted aside warn from the painting thread while a dump reads the log.
    Log::Clear();
    constexpr std::size_t lines = 2000;
    std::thread painting([] {
        for (std::size_t i = 0; i < lines; ++i) Log::Warning("aside " + std::to_string(i));
    });
    std::size_t torn = 0;
    // Reads until all 2000 lines are in, so the log has to keep that many or the loop would not
    // end. rfind at position 0 tests how a line starts; one without the prefix counts as torn.
    for (std::size_t seen = 0; seen < lines;) {
        const std::vector<LogEntry> now = Log::entries();
        for (const LogEntry& line : now) torn += line.text.rfind("aside ", 0) != 0;
        seen = now.size();
    }
    painting.join();
    EXPECT_EQ(torn, 0u);
    EXPECT_TRUE(Log::Contains("aside " + std::to_string(lines - 1)));
    Log::Clear();
}

TEST(RandomDraws, IntegersExcludeTheUpperBoundFloatsReachBoth) {
    RandomStream r(42);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        // The upper bound 7 is left out, so 6 is the highest draw. The seed is fixed, so each run
        // sees the same 10000 rounds.
        sawTop |= v == 6;
        const float f = r.Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        ASSERT_LE(r.InsideUnitSphere().Length(), 1.f + 1e-6f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomDraws, SameSeedSameDrawsAndTheLookStreamNeverShiftsTheGame) {
    auto draws = [](bool useLook) {
        Random::Seed(9);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) {
            // Draws from the look stream between the game's draws; if the two shared one state,
            // the game's numbers would shift and the lists would differ.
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
        // Asks for the change in the middle of Update: the frame is finished first, then scene 7
        // is built and awoken, with its Start left for the next frame.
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

TEST(Scenes, AfterTheNewScenesFirstFrameTheDeviceLetsGoOfTheOldOnesSoundsButNotOfWhatPlays) {
    TestGame game;
    // Both clips last ten seconds and are looped, so neither runs out in the few frames below and
    // what is unloaded depends on the scenes alone.
    const int old = Audio::RegisterClip("test/old scene", std::vector<float>(Audio::sampleRate * 10, 0.f));
    const int carried = Audio::RegisterClip("test/both scenes", std::vector<float>(Audio::sampleRate * 10, 0.f));
    auto source = [](Scene& s, const char* name, int clip) {
        AudioSource& a = s.Create(name).Add<AudioSource>();
        a.clip = clip;
        a.loop = a.playOnAwake = true;
    };
    SceneManager::Register(7, [&](Scene& s) { source(s, "new", carried); });
    game.Load([&](Scene& s) {
        source(s, "old", old);
        source(s, "carried", carried);
    });
    game.Frames(2);
    SceneManager::LoadScene(7);
    // This frame still belongs to the old scene, which is swapped at its end. The new scene's
    // first frame is the next one; after it old is let go, while carried, which scene 7 plays too,
    // is kept.
    game.Frames(1);
    auto unloads = [&] {
        std::vector<int> clips;
        for (const RecordingAudioDevice::Call& c : game.backend().recorder().calls())
            if (c.kind == RecordingAudioDevice::Call::unload) clips.push_back(c.clip);
        return clips;
    };
    EXPECT_EQ(unloads(), std::vector<int>{}) << "not before the new scene's own sounds have started";
    game.Frames(1);
    EXPECT_EQ(unloads(), std::vector<int>{old});
}
