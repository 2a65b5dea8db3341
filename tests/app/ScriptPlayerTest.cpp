// The script player against the engine's real input step: what the game sees frame by frame
// for clicks, drags, waits, touches and click-entity, and when outputs and quit happen.
#include <gtest/gtest.h>

#include "app/ScriptPlayer.h"
#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "tests/support/TestGame.h"

namespace {

// What the game can read in one Update. Samples are added one per frame, so an index in the list
// is a frame number counted from the start of the script.
struct Sample {
    Vec2 world;
    bool held, down, up, touch, spaceDown, space;
    long long fixedSteps;
};

class Recorder : public Behaviour {
    MW_BEHAVIOUR(Recorder)
public:
    // Borrowed from the fixture, and used by Update without a check, so it must be set before the
    // first frame.
    std::vector<Sample>* samples = nullptr;
    void Update() override {
        samples->push_back({Input::worldPosition().xy(), Input::GetButton(), Input::GetButtonDown(),
                            Input::GetButtonUp(), Input::isTouch(), Input::GetKeyDown(Key::Space),
                            Input::GetKey(Key::Space), Scene::Current().fixedStepCount()});
    }
};

class Player : public ::testing::Test {
protected:
    TestGame game;
    std::vector<Sample> samples;
    std::vector<std::string> outputs;  // "dump PATH" / "screenshot PATH", in order
    std::string error;

    // Runs no frame itself, since the tests count from samples[0]. Three entities share the path
    // Panel/Go, and only the last can be clicked.
    void SetUp() override {
        game.Load([this](Scene& s) {
            s.Create("Main Camera").Add<Camera>();
            s.Create("Recorder").Add<Recorder>().samples = &samples;
            Entity& hidden = s.Create("Panel");
            s.Create("Go", &hidden).localPosition = {-7, 4, 0};
            // Only the parent is switched off, so a search has to look at the parents' state too,
            // not just at the flag of "Go".
            hidden.SetActive(false);
            Entity& closed = s.Create("Panel");  // shrunk to nothing, as a closed panel is
            closed.localScale = {0, 0, 0};
            s.Create("Go", &closed).localPosition = {5, 5, 0};
            Entity& shown = s.Create("Panel");
            shown.localPosition = {1, -1, 0};
            // With its parent at (1, -1) this is (3, -2) in the world, the point click-entity must
            // hit.
            s.Create("Go", &shown).localPosition = {2, -1, 0};
        });
    }

    // Plays the script to its end (and one frame more); false when it stopped on an error.
    bool Play(const std::string& source) {
        ParsedScript script = ParseScript(source, "test");
        // An EXPECT, because ASSERT returns without a value and cannot be used in a function
        // returning bool.
        EXPECT_EQ(script.error, "");
        auto record = [this](const char* what) {
            return [this, what](const std::string& path) {
                // The number of samples so far tells after how many frames the output was asked
                // for.
                outputs.push_back(std::string(what) + " " + path + " after " + std::to_string(samples.size()));
                return true;
            };
        };
        ScriptPlayer player(script.commands, record("dump"), record("screenshot"));
        Engine::Get().SetInputSource([&player](InputState& input) { return player.Next(input); });
        // The cap of 2000 frames keeps a script that never finishes from hanging the test.
        for (int i = 0; i < 2000 && !player.finished() && !SceneManager::quitRequested(); ++i) game.Frames(1);
        game.Frames(1);
        // The source refers to the local `player`, so it must be removed before this function
        // returns.
        Engine::Get().SetInputSource(nullptr);
        error = player.error();
        return error.empty();
    }

    // Returns -1 when nothing was pressed, so tests check the result before using it as an index.
    int FirstDown() const {
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (samples[i].down) return static_cast<int>(i);
        return -1;
    }
    int Count(bool Sample::*flag) const {
        int n = 0;
        for (const Sample& s : samples) n += s.*flag;
        return n;
    }
};

// Pointer positions reach the game through a point on the screen, so the world position may come
// back slightly off.
void ExpectAt(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST_F(Player, ClickPressesOnceAfterAFixedStepHasSeenThePosition) {
    ASSERT_TRUE(Play("click 2 1\n"));
    int down = FirstDown();
    ASSERT_GE(down, 3) << "hovers at least three frames";
    EXPECT_EQ(Count(&Sample::down), 1);
    // The sample before the press must already count a fixed step; without one, physics would not
    // yet have met the pointer at its new place.
    EXPECT_GE(samples[down - 1].fixedSteps, 1) << "a fixed step saw the position before the press";
    for (int i = 0; i <= down; ++i) ExpectAt(samples[i].world, {2, 1});
    for (int i = 0; i < down; ++i) EXPECT_FALSE(samples[i].held) << i;
    ASSERT_LT(down + 1, static_cast<int>(samples.size()));
    EXPECT_TRUE(samples[down + 1].up) << "released the frame after";
}

TEST_F(Player, WaitLastsItsGameTime) {
    // The first wait fills frames 0 to 59, so the move shows at index 60. The last move takes the
    // pointer away again, which ends the count at 1 + 30 = 31.
    ASSERT_TRUE(Play("wait 1\nmove 5 5\nwait 0.5\nmove -5 -5\n"));
    int firstAt5 = -1, at5 = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i].world.x - 5) < 1e-3) {
            if (firstAt5 < 0) firstAt5 = static_cast<int>(i);
            ++at5;
        }
    EXPECT_EQ(firstAt5, 60) << "1 s of 1/60 s frames from the very first frame";
    EXPECT_EQ(at5, 1 + 30) << "one frame of the move, then 0.5 s";
}

TEST_F(Player, DragHoldsFromStartToEndAndGlidesBetween) {
    ASSERT_TRUE(Play("drag -4 0 4 0 0.5\n"));
    int down = FirstDown();
    ASSERT_GE(down, 0);
    ExpectAt(samples[down].world, {-4, 0});
    int up = down;
    while (up < static_cast<int>(samples.size()) && !samples[up].up) ++up;
    ASSERT_LT(up, static_cast<int>(samples.size()));
    ExpectAt(samples[up].world, {4, 0});
    // A jump straight from -4 to 4 would also pass the check that x never goes back, so at least
    // one sample must lie strictly between the ends.
    bool between = false;
    for (int i = down; i < up; ++i) {
        EXPECT_TRUE(samples[i].held) << i;
        EXPECT_LE(samples[i].world.x, samples[i + 1].world.x + 1e-4f) << i;
        between |= samples[i].world.x > -3.9f && samples[i].world.x < 3.9f;
    }
    EXPECT_TRUE(between);
    EXPECT_EQ(Count(&Sample::down), 1);
}

TEST_F(Player, ClickEntitySkipsInactiveAndShrunkMatchesAndAimsAtTheWorldPosition) {
    // The pattern fits all three panels, and the two that come first in the scene must be passed
    // over.
    ASSERT_TRUE(Play("click-entity */Go\n"));
    int down = FirstDown();
    ASSERT_GE(down, 0);
    ExpectAt(samples[down].world, {3, -2});
}

TEST_F(Player, ClickEntityWithoutAMatchStopsWithTheLineAndPath) {
    EXPECT_FALSE(Play("frames 1\nclick-entity Panel/Nothing\nclick 0 0\n"));
    EXPECT_EQ(error, "2: no active entity matches 'Panel/Nothing'");
    EXPECT_EQ(Count(&Sample::down), 0);
}

TEST_F(Player, TouchHoldsUntilLiftAndIsMarkedAsTouch) {
    // Frame by frame: 0 touches down, 1 and 2 hold, 3 lifts and still counts as touch, and 4 is
    // the first frame of the mouse click.
    ASSERT_TRUE(Play("touch 1 1\nframes 2\nlift\nclick 0 0\n"));
    ASSERT_GE(samples.size(), 5u);
    EXPECT_TRUE(samples[0].down && samples[0].touch);
    ExpectAt(samples[0].world, {1, 1});
    EXPECT_TRUE(samples[1].held && samples[2].held);
    EXPECT_TRUE(samples[3].up && samples[3].touch);
    EXPECT_FALSE(samples[4].touch) << "a mouse click after it is not a touch";
}

TEST_F(Player, KeyIsHeldOneFrameSoTheSameKeyTwiceIsTwoPresses) {
    // Sample 0 presses, 1 lets go, 2 presses again. Without the free frame between them the key
    // would stay held and the game would see a single press.
    ASSERT_TRUE(Play("key space\nkey space\nframes 1\n"));
    ASSERT_GE(samples.size(), 4u);
    EXPECT_TRUE(samples[0].spaceDown);
    EXPECT_FALSE(samples[1].space) << "let go in the next frame";
    EXPECT_TRUE(samples[2].spaceDown);
    EXPECT_EQ(Count(&Sample::spaceDown), 2);
    EXPECT_EQ(Count(&Sample::space), 2);
    EXPECT_EQ(Count(&Sample::down), 0) << "no pointer press";
}

TEST_F(Player, OutputsRunBetweenFramesAndQuitEndsTheScript) {
    // Both outputs report 2 samples, so neither uses up a frame. The 100 frames after the quit
    // must not be played, which the limit of 10 samples checks.
    ASSERT_TRUE(Play("frames 2\ndump a.json\nscreenshot b.png\nquit\nframes 100\n"));
    EXPECT_EQ(outputs, (std::vector<std::string>{"dump a.json after 2", "screenshot b.png after 2"}));
    EXPECT_TRUE(SceneManager::quitRequested());
    EXPECT_LT(samples.size(), 10u);
}

}  // namespace
