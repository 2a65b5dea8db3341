// Animator clips, lazy clips and their making ahead, audio sources on the silent device, and the
// spline.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "platform/Components.h"
#include "platform/Time.h"
#include "tests/support/TestGame.h"

namespace {
// Checks the engine's built-in parts by stepping frames of a sixtieth of a second and comparing
// the result with values worked out by hand. The fixture gives a scene with one bare entity, to
// which a test adds the part it needs. The audio clip and spline tests do without it. Clips are
// registered by name, and registering a name again returns the same handle with new contents, so
// the tests use clip names of their own.
struct Parts : ::testing::Test {
    TestGame game;
    Entity* e = nullptr;
    void SetUp() override {
        game.Load([&](Scene& s) { e = &s.Create("e"); });
    }
};
}  // namespace

TEST_F(Parts, AnimatorPlaysTheNamedClipWithAbsoluteValuesAndRecordsEveryTrigger) {
    auto& a = e->Add<Animator>();
    // Keys are pairs of time and value: in half a second the scale goes from 0 to 2 and y from 1
    // to 3.
    a.clips["show"] = {{{AnimProperty::Scale, {{0, 0}, {0.5f, 2}}}, {AnimProperty::PositionY, {{0, 1}, {0.5f, 3}}}}};
    // An unknown trigger is recorded and counted but moves nothing.
    a.SetTrigger("missing");
    EXPECT_EQ(a.lastTrigger, "missing");
    game.Frames(1);
    EXPECT_EQ(e->localScale, Vec3::One());
    a.SetTrigger("show");
    // 15 frames are 0.25 s, half of the clip: scale 1 and y 2. The y comes from the keys, not from
    // the entity's own position.
    game.Frames(15);
    EXPECT_NEAR(e->localScale.x, 1, 1e-4);
    EXPECT_NEAR(e->localPosition.y, 2, 1e-4);
    // 0.75 s in all, past the clip's end, so the last key's value stays.
    game.Frames(30);
    EXPECT_FLOAT_EQ(e->localScale.x, 2);
    e->localScale = Vec3::One();
    game.Frames(1);
    EXPECT_EQ(e->localScale, Vec3::One());  // the clip has ended and lets go
    EXPECT_EQ(a.triggerCount, 2);
    // The clone brings the clips along and plays them on itself, reaching the last key after 30
    // frames.
    Entity& copy = game.scene().Clone(*e, nullptr);
    copy.Get<Animator>()->SetTrigger("show");
    game.Frames(30);
    EXPECT_FLOAT_EQ(copy.localScale.x, 2);
}

TEST(Audio, ALazyClipIsMadeOnceWhenFirstAskedFor) {
    int made = 0;
    const int clip = Audio::RegisterLazyClip("test-lazy", [&] {
        ++made;
        return std::vector<float>(Audio::sampleRate / 4, 0.5f);
    });
    EXPECT_EQ(made, 0);
    // A quarter of a second's samples. Asking for the length and then for the samples runs the
    // maker once, not twice.
    EXPECT_NEAR(Audio::ClipSeconds(clip), 0.25f, 1e-6);
    EXPECT_EQ(Audio::Samples(clip).front(), 0.5f);
    EXPECT_EQ(made, 1);
    // Registered again under its name, with samples of its own: the maker is not asked any more.
    EXPECT_EQ(Audio::RegisterLazyClip("test-lazy", [&] { return std::vector<float>(++made, 0.f); }), clip);
    EXPECT_EQ(Audio::RegisterClip("test-lazy", std::vector<float>(3, 0.f)), clip);
    EXPECT_EQ(Audio::Samples(clip).size(), 3u);
    // Both makers raise this counter, so it also shows that the second one never ran: samples were
    // registered before anyone asked.
    EXPECT_EQ(made, 1);
}

TEST(Audio, AReleasedClipKeepsItsLengthAndIsMadeAgainWhenAskedForAndOneMadeAheadIsTheSame) {
    int made = 0;
    auto maker = [&] {
        ++made;
        std::vector<float> s(Audio::sampleRate / 2);
        // A ramp instead of silence, so that samples made again can be compared value by value.
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(i % 100) / 100;
        return s;
    };
    const int clip = Audio::RegisterLazyClip("test-released", maker);
    // A copy, because the clip's own samples are given up by the release below.
    const std::vector<float> first = Audio::Samples(clip);
    Audio::Release(clip);
    // The length is known without the samples, so the maker is not called for it; the request for
    // samples further down calls it a second time.
    EXPECT_NEAR(Audio::ClipSeconds(clip), 0.5f, 1e-6);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Audio::Samples(clip), first);
    EXPECT_EQ(made, 2);

    // Made on a worker thread; registering again meanwhile waits for it, so nothing is left running.
    const int ahead = Audio::RegisterLazyClip("test-ahead", maker);
    Audio::MakeAhead(ahead);
    EXPECT_EQ(Audio::Samples(ahead), first);
    // One more call, not two: the samples made ahead are the ones handed out. The plain counter is
    // read only after a call that has waited for the worker.
    EXPECT_EQ(made, 3);
    const int generation = Audio::Generation(ahead);
    // Registering the name again drops the samples already made, so making ahead runs the maker a
    // fourth time. The registration on the next line waits for that run and then puts its single
    // sample in place.
    Audio::MakeAhead(Audio::RegisterLazyClip("test-ahead", maker));
    EXPECT_EQ(Audio::RegisterClip("test-ahead", {0.25f}), ahead);
    EXPECT_EQ(made, 4);
    EXPECT_EQ(Audio::Samples(ahead), std::vector<float>{0.25f});
    // The generation grows when a clip's contents are replaced, so a holder of older samples can
    // tell that they are out of date.
    EXPECT_GT(Audio::Generation(ahead), generation);
    // Samples given at registration have no maker to make them again: they stay.
    Audio::Release(ahead);
    EXPECT_EQ(Audio::Samples(ahead), std::vector<float>{0.25f});
}

TEST(Audio, FinishingWaitsForAClipStillBeingMadeAhead) {
    // The run's end must not find a maker running: the tables it reads are freed at exit.
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> finished = false;
    const int clip = Audio::RegisterLazyClip("test-finishing", [&] {
        // A promise can be set once only, so a second run of this maker would throw; the samples
        // read at the end must come from the first.
        started.set_value();
        released.wait();
        std::vector<float> s(Audio::sampleRate);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(i % 7);
        // Set after the samples are filled in, so a true value means that the maker got through
        // its work.
        finished = true;
        return s;
    });
    Audio::MakeAhead(clip);
    // Makes sure the maker is already running when the finish is asked for.
    started.get_future().wait();
    // Must come before the finish, which waits for the maker, while the maker waits for this
    // signal; the other way round both would wait for ever.
    release.set_value();
    Audio::FinishMakingAhead();
    EXPECT_TRUE(finished);
    EXPECT_EQ(Audio::Samples(clip).size(), static_cast<std::size_t>(Audio::sampleRate));
}

TEST_F(Parts, AudioSourceRestartsOnPlayKeepsTimeSilentlyAndPassesVolume) {
    // A tenth of a second is 6 frames. The samples are zeros, since playing time depends on their
    // count alone.
    const int clip = Audio::RegisterClip("test-beep", std::vector<float>(Audio::sampleRate / 10, 0.f));
    EXPECT_EQ(Audio::FindClip("test-beep"), clip);
    EXPECT_NEAR(Audio::ClipSeconds(clip), 0.1f, 1e-6);
    auto& source = e->Add<AudioSource>();
    source.clip = clip;
    source.Play();
    game.Frames(3);
    source.Play();
    EXPECT_EQ(source.playCount, 2);
    // 8 frames after the first start but 5 after the second: still playing only because the second
    // Play began again from the start.
    game.Frames(5);
    EXPECT_TRUE(source.isPlaying());
    source.volume = 0.3f;
    // 7 frames after the restart, one more than the clip lasts.
    game.Frames(2);
    EXPECT_FALSE(source.isPlaying());
    auto& played = game.backend().recorder().calls();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, clip);
    source.Play();
    game.Frames(1);
    // Changed while the clip plays; the next frame must pass it on to the third recorded call,
    // index 2.
    source.volume = 0.6f;
    game.Frames(1);
    EXPECT_FLOAT_EQ(game.backend().recorder().Volume(2), 0.6f);
}

TEST_F(Parts, PlayOnAwakeSourcesStartInTheFirstFrame) {
    auto& source = e->Add<AudioSource>();
    source.clip = Audio::RegisterClip("test-long", std::vector<float>(Audio::sampleRate, 0.f));
    source.playOnAwake = true;
    game.Frames(3);
    // Started once, not again in each of the three frames.
    EXPECT_EQ(source.playCount, 1);
}

TEST(SplineCurve, ArcLengthParameterTangentAndUp) {
    Spline s;
    // Two straight segments of lengths 1 and 3 along x (tangents on the line).
    s.knots = {{{0, 0, 0}, {}, {0.3f, 0, 0}, {0, 0, -1}},
               {{1, 0, 0}, {-0.3f, 0, 0}, {1, 0, 0}, {0, 0, -1}},
               {{4, 0, 0}, {-1, 0, 0}, {}, {0, 1, 0}}};
    EXPECT_NEAR(s.EvaluatePosition(0).x, 0, 1e-4);
    // The parameter is a share of the length, not of the knots: a quarter of 4 is x = 1, where the
    // middle knot lies, and a half is x = 2. Counting by knots would put 0.5 at x = 1.
    EXPECT_NEAR(s.EvaluatePosition(0.25f).x, 1, 1e-2);
    EXPECT_NEAR(s.EvaluatePosition(0.5f).x, 2, 2e-2);
    EXPECT_NEAR(s.EvaluatePosition(1).x, 4, 1e-4);
    const Vec3 t = s.EvaluateTangent(0.6f);
    EXPECT_NEAR(t.x, 1, 1e-4);
    EXPECT_NEAR(t.Length(), 1, 1e-4);
    // Within the first segment both knots have the same up vector; at the end the last knot's own
    // applies.
    EXPECT_NEAR(s.EvaluateUp(0.1f).z, -1, 1e-4);
    EXPECT_NEAR(s.EvaluateUp(1).y, 1, 1e-4);
}

TEST(SplineCurve, CurvedMiddleKnotBendsThroughIt) {
    Spline s;
    s.knots = {{{-6, -5.5f, 0}, {}, {2, 0, 0}}, {{0, -4, 0}, {-2, 0, 0}, {2, 0, 0}}, {{6, -5.5f, 0}, {-2, 0, 0}, {}}};
    // The curve is symmetric about x = 0, so half of its length is reached exactly at the middle
    // knot. The tangent climbs before it, is level there and falls after it.
    const Vec3 mid = s.EvaluatePosition(0.5f);
    EXPECT_NEAR(mid.x, 0, 1e-3);
    EXPECT_NEAR(mid.y, -4, 1e-3);
    EXPECT_NEAR(s.EvaluateTangent(0.5f).y, 0, 1e-3);
    EXPECT_GT(s.EvaluateTangent(0.25f).y, 0);
    EXPECT_LT(s.EvaluateTangent(0.75f).y, 0);
}

TEST_F(Parts, BuiltInsAddedToARunningEntityAreAdvancedFromTheNextFrame) {
    // The scene must already be running, so that the parts below are added late and not picked up
    // at its start.
    game.Frames(2);
    struct Case {
        const char* name;
        // The returned check keeps a reference to the entity or to its new part, so the holder
        // must still exist when it is called.
        std::function<std::function<bool()>(Entity&)> add;  // gives the check that it ran
    };
    const Case cases[] = {
        {"animator",
         [](Entity& on) -> std::function<bool()> {
             auto& a = on.Add<Animator>();
             // Lasts 0.1 s, or 6 frames, so it is over within the 12 frames run below.
             a.clips["grow"] = {{{AnimProperty::Scale, {{0, 1}, {0.1f, 3}}}}};
             a.SetTrigger("grow");
             return [&on] { return on.localScale.x == 3; };
         }},
        {"particles",
         [](Entity& on) -> std::function<bool()> {
             auto& p = on.Add<Particles>();
             // Longer than the 0.2 s run below, so particles given off in it are still alive at
             // the check.
             p.lifetime = 10;
             return [&p] { return !p.live().empty(); };
         }},
        {"audio source",
         [](Entity& on) -> std::function<bool()> {
             auto& a = on.Add<AudioSource>();
             a.clip = Audio::RegisterClip("test-late", std::vector<float>(100, 0.f));
             a.playOnAwake = true;
             return [&a] { return a.playCount == 1; };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& holder = game.scene().Create(c.name);
        holder.Add<SpriteRenderer>();  // not the first component: the kind must still be seen
        auto ran = c.add(holder);
        game.Frames(12);
        EXPECT_TRUE(ran());
    }
}
