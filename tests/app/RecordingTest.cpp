// A recording plays back the frames it was made from: the same pointer, button, input kind,
// screen and frame length, frame by frame; and it writes a still or moving pointer compactly.
#include <gtest/gtest.h>

#include <random>

#include "app/RecordingEncoder.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "platform/Components.h"
#include "tests/support/TestGame.h"

namespace {

struct Seen {
    InputState pointer;
    Vec2 screen;
    float seconds;
    // Floats are compared exactly: a recording has to write each number so that it reads back as
    // the same float, not merely a close one.
    bool operator==(const Seen& o) const {
        return pointer.screen == o.pointer.screen && pointer.held == o.pointer.held &&
               pointer.touch == o.pointer.touch && pointer.keys == o.pointer.keys && screen == o.screen &&
               seconds == o.seconds;
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.pointer.screen.x << "," << s.pointer.screen.y << (s.pointer.held ? " held" : "")
               << (s.pointer.touch ? " touch" : "") << " keys " << s.pointer.keys << " on " << s.screen.x << "x"
               << s.screen.y << " for " << s.seconds;
}

// Inside this namespace the function's name hides the component's, hence the `::` on the type.
void Camera(Scene& s) { s.Create("Main Camera").Add<::Camera>(); }

// Frames as a player makes them: stretches of stillness, glides with fractional pixels, presses,
// keys, a switch to touch and back, a resized window, and lengths that vary and repeat.
std::vector<Seen> Made(int count) {
    // A fixed seed, so a failing frame comes up again on the next run.
    std::mt19937 random(7);
    std::vector<Seen> frames;
    Seen now{{{100, 200}, false, false}, {1280, 720}, 1.f / 60};
    for (int i = 0; i < count; ++i) {
        // Rolls 12 to 19 change nothing, which makes the stretches of stillness. The key in the
        // last branch is drawn for rolls 11 to 19, before the roll is tested, so those rolls use
        // up a random number even when no key changes.
        int roll = static_cast<int>(random() % 20);
        if (roll < 6)
            now.pointer.screen += Vec2(static_cast<float>(random() % 7) - 3.f, 0.25f * (random() % 5));
        else if (roll == 6)
            now.pointer.held = !now.pointer.held;
        else if (roll == 7 && i % 5 == 0)
            now.pointer.touch = !now.pointer.touch;
        else if (roll == 8 && i % 7 == 0)
            now.screen = {960, 540};
        else if (roll == 9)
            now.seconds = random() % 3 == 0 ? 0.f : (1 + random() % 6) / 90.f;
        else if (roll == 10)
            now.seconds = 1.f / 60;
        else if (Key key = static_cast<Key>(random() % 3); roll == 11)
            now.pointer.SetKey(key, !now.pointer.Holds(key));
        frames.push_back(now);
    }
    return frames;
}

class Recording : public ::testing::Test {
protected:
    // Runs `frames` through a game's engine, given by `feed`, and what the frames took.
    std::vector<Seen> Observe(const std::function<void(TestGame&)>& feed, std::size_t count) {
        // The observer is set before `feed` runs, and `feed` may either run frames itself or just
        // install sources for the loop below to use. A `count` of 0 runs no further frames and
        // returns an empty list.
        TestGame game;
        game.Load(Camera);
        std::vector<Seen> seen;
        game.engine().SetFrameObserver([&seen](const FrameInput& f) {
            seen.push_back({f.pointer, f.screenSize, f.seconds});
        });
        feed(game);
        while (seen.size() < count) game.Frames(1);
        seen.resize(count);
        return seen;
    }
};

TEST_F(Recording, PlaysBackEveryFramesPointerScreenAndLength) {
    const std::vector<Seen> made = Made(600);
    std::string text = "window 1280 720\n";
    // Only the side effect on `text` matters here. The count of 0 is required: the callbacks refer
    // to the encoder and `next`, which are gone once the lambda returns, so no frame may run after
    // it.
    std::vector<Seen> recorded = Observe(
        [&](TestGame& game) {
            // Starts from the same size as the "window" line above, since the encoder writes a
            // resize only when the screen differs from the last one it knows.
            RecordingEncoder encoder({1280, 720});
            // Replaces the observer that Observe installed, so these frames go to the encoder and
            // not into the returned list.
            game.engine().SetFrameObserver([&](const FrameInput& f) { encoder.Add(f); });
            std::size_t next = 0;
            game.engine().SetInputSource([&](InputState& input) {
                input = made[next].pointer;
                game.backend().SetScreenSize(made[next].screen);
                return true;
            });
            // This callback alone advances `next`. The input source reads the same entry without
            // moving on, so the pair describe one frame only while the engine asks for input
            // before it asks for the length.
            game.engine().SetFrameSeconds([&]() -> std::optional<float> { return made[next++].seconds; });
            while (next < made.size()) {
                game.Frames(1);
                if (next % 97 == 0) text += encoder.Take();  // hand-overs split runs anywhere
            }
            // Fetches what came after the last hand-over: the loop takes at 97, 194 and so on up
            // to 582, which leaves 18 of the 600 frames.
            text += encoder.Take();
        },
        0);
    ParsedScript script = ParseScript(text, "recording");
    ASSERT_EQ(script.error, "") << text;
    // Lives outside the lambda because the sources installed there are called later, from
    // Observe's own loop.
    std::optional<ScriptPlayer> player;
    std::vector<Seen> played = Observe(
        [&](TestGame& game) {
            // The two nulls stand where the dump and screenshot handlers go; a recording asks for
            // neither. The last argument carries out its resize commands.
            player.emplace(script.commands, nullptr, nullptr, [&game](Vec2 s) { game.backend().SetScreenSize(s); });
            game.engine().SetInputSource([&](InputState& input) { return player->Next(input); });
            game.engine().SetFrameSeconds([&] { return player->frameSeconds(); });
        },
        made.size());
    // Stops at the first difference, since one wrong frame usually shifts all that follow.
    for (std::size_t i = 0; i < made.size(); ++i) ASSERT_EQ(played[i], made[i]) << "frame " << i << "\n" << text;
}

struct Lines {
    const char* what;
    std::vector<Seen> frames;
    std::string text;
};

class Compact : public ::testing::TestWithParam<Lines> {};

TEST_P(Compact, WritesOnlyWhatChanged) {
    RecordingEncoder encoder({1280, 720});
    for (const Seen& s : GetParam().frames) encoder.Add({s.pointer, s.screen, s.seconds});
    // The whole text is compared, so a redundant line fails just as a missing one does.
    EXPECT_EQ(encoder.Take(), GetParam().text);
}

const float tick = 1.f / 60;
const Vec2 hd{1280, 720};
// In "moving", the first frame writes its position and length, the two moves share one trail of x
// y pairs, and the still fourth frame is a bare "frame", as the length has not changed. In
// "pressed", the button line comes before the trail that carries its frame, and only the new
// length 0.05 is written out. Key bits 0 and 2 are written as "space" and "escape", and "keys"
// with nothing after it lets go of all.
INSTANTIATE_TEST_SUITE_P(
    Table, Compact,
    ::testing::Values(
        Lines{"still",
              {{{{5, 6}}, hd, tick}, {{{5, 6}}, hd, tick}, {{{5, 6}}, hd, tick}},
              "at 5 6\nframes 3 0.016666668\n"},
        Lines{"moving",
              {{{{5, 6}}, hd, tick}, {{{5.5f, 6}}, hd, tick}, {{{7, 8}}, hd, tick}, {{{7, 8}}, hd, tick}},
              "at 5 6\nframe 0.016666668\ntrail 5.5 6 7 8\nframe\n"},
        Lines{
            "pressed where it moved, then longer",
            {{{{5, 6}}, hd, tick}, {{{9, 9}, true}, hd, tick}, {{{9, 9}, true}, hd, tick}, {{{9, 9}, true}, hd, 0.05f}},
            "at 5 6\nframe 0.016666668\ndown\ntrail 9 9\nframe\nframe 0.05\n"},
        Lines{"keys held and let go",
              {{{{5, 6}}, hd, tick}, {{{5, 6}, false, false, 0b101}, hd, tick}, {{{5, 6}}, hd, tick}},
              "at 5 6\nframe 0.016666668\nkeys space escape\nframe\nkeys\nframe\n"},
        Lines{"touch on a resized screen",
              {{{{5, 6}}, hd, tick}, {{{5, 6}, true, true}, {800, 600}, tick}},
              "at 5 6\nframe 0.016666668\nresize 800 600\nfinger\ndown\nframe\n"}),
    [](const auto& info) {
        // GoogleTest does not allow spaces or commas in a parameter's name, so only letters and
        // digits are kept. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
