// Textures are painted once per content and step of the scale ladder, at the step's scale,
// re-painted only for a new step or content, spread over frames when a frame's painting time
// is spent, or painted aside while the nearest stands in (never here while the painting thread
// paints), and dropped once long unused or, when the window rests, once the frame on screen
// does not draw them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/Owned.h"
#include "platform/draw/TextureCache.h"

namespace {
class TextureCacheTest : public ::testing::Test {
protected:
    Owned<SDL_Surface, SDL_FreeSurface> target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(target.get())};
    double now = 0;  // each paint takes 4 ms of this clock
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(renderer.get());
    void Limit(TextureLimits limits) {
        cache = std::make_unique<TextureCache>(renderer.get(), limits, [this] { return now; });
    }
    int paints = 0;
    std::vector<float> painted;

    TextureCache::Painted Painted(float s) {
        ++paints;
        painted.push_back(s);
        now += 0.004;
        int side = static_cast<int>(10 * s);
        return TextureCache::Painted{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side), s};
    }
    const TextureCache::Texture* Get(const std::string& key, float scale, float unit = 1) {
        return cache->Get(key, scale, unit, [&](float s) { return Painted(s); });
    }
};
}  // namespace

TEST_F(TextureCacheTest, PaintsOncePerContentAndScale) {
    const TextureCache::Texture* first = Get("a", 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 20);
    EXPECT_EQ(Get("a", 2), first);
    EXPECT_EQ(Get("a", 2.01f), first);  // within a step of the ladder
    cache->EndFrame();
    EXPECT_EQ(Get("a", 2), first);
    EXPECT_EQ(paints, 1);

    EXPECT_NE(Get("b", 2), first);
    const TextureCache::Texture* larger = Get("a", 2.5f);
    EXPECT_EQ(larger->width, 25);
    EXPECT_EQ(paints, 3);
}

TEST_F(TextureCacheTest, EveryScaleOfATweenIsPaintedAtALadderStepSoSizesRepeat) {
    for (int frame = 0; frame <= 100; ++frame) {
        Get("title", 1 + frame * 0.005f);  // a tween from 1 to 1.5, a little further each frame
        cache->EndFrame();
    }
    EXPECT_LE(paints, 15);  // 24 steps an octave: 14 between 1 and 1.5
    for (float s : painted) EXPECT_FLOAT_EQ(s, TextureCache::LadderScale(s)) << s;
    EXPECT_NEAR(TextureCache::LadderScale(1.5f), 1.5f, 1.5f * 0.015f);

    // The ladder starts at the unit, the scale of size 1, so a thing at rest is painted as asked.
    painted.clear();
    EXPECT_EQ(Get("text", 30, 30)->width, 300);
    EXPECT_EQ(Get("text", 45.3f, 30)->width, static_cast<int>(TextureCache::LadderScale(45.3f, 30) * 10));
    EXPECT_NE(painted.back(), 45.3f);
}

TEST_F(TextureCacheTest, OnceAFramesPaintingTimeIsSpentTheNearestStandsInUntilLaterFrames) {
    Limit({std::size_t{64} << 20, 0.010});
    for (int i = 0; i < 10; ++i) Get("card" + std::to_string(i), 1);
    EXPECT_EQ(paints, 10);  // with nothing to stand in, each is painted whatever the time
    cache->EndFrame();
    paints = 0;
    for (int i = 0; i < 10; ++i) {
        const TextureCache::Texture* t = Get("card" + std::to_string(i), 1.5f);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width, i < 3 ? 14 : 10) << i;  // painted anew within 10 ms, or the old one stands in
    }
    EXPECT_FALSE(cache->complete());
    cache->EndFrame();
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 10; ++i) Get("card" + std::to_string(i), 1.5f);
        cache->EndFrame();
    }
    EXPECT_EQ(paints, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Get("card" + std::to_string(i), 1.5f)->width, 14);
    EXPECT_TRUE(cache->complete());
}

TEST_F(TextureCacheTest, DropsWhatIsLongUnusedAndKeepsWhatIsDrawn) {
    Get("kept", 1);
    Get("dropped", 1);
    for (int frame = 0; frame < 2000; ++frame) {
        Get("kept", 1);
        cache->EndFrame();
    }
    EXPECT_EQ(paints, 2);
    Get("kept", 1);
    Get("dropped", 1);
    EXPECT_EQ(paints, 3);
}

TEST_F(TextureCacheTest, AtRestWhatTheLastFrameDrawnDidNotDrawGoesAndWhatItDrewStays) {
    Get("shown", 1);
    Get("gone", 1);
    cache->EndFrame();
    Get("shown", 1);
    cache->EndFrame();
    int tidied = 0;
    cache->Rest([&] { ++tidied; });
    EXPECT_EQ(tidied, 1);
    EXPECT_EQ(cache->bytes(), 400u);  // "shown" alone, 10 x 10
    Get("shown", 1);
    EXPECT_EQ(paints, 2);
    Get("gone", 1);
    EXPECT_EQ(paints, 3);
}

TEST_F(TextureCacheTest, BeyondItsBudgetDropsTheLeastRecentlyUsedButNeverWhatThisFrameDraws) {
    Limit({100'000});  // two textures of 100 x 100
    for (const char* key : {"a", "b", "c"}) {
        Get(key, 10);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->bytes(), 80'000u);  // "a", the least recently used, went
    paints = 0;
    for (const char* key : {"b", "d", "e", "f"}) Get(key, 10);
    EXPECT_EQ(paints, 3);
    cache->EndFrame();
    EXPECT_EQ(cache->bytes(), 160'000u);  // over budget, but all drawn in the last frame
    paints = 0;
    for (const char* key : {"b", "d", "e", "f"}) Get(key, 10);
    EXPECT_EQ(paints, 0);
    Get("c", 10);
    EXPECT_EQ(paints, 1);
}

TEST_F(TextureCacheTest, ALongUnusedTextureDroppedInAFrameOverBudgetIsCountedOffOnce) {
    Limit({130'000});  // three textures of 100 x 100
    Get("old", 10);
    for (int frame = 0; frame < 301; ++frame) {
        for (const char* key : {"b", "c"}) Get(key, 10);
        cache->EndFrame();
    }
    // Over budget in the very frame "old" ages out: it goes once, and the four drawn stay.
    for (const char* key : {"b", "c", "d", "e"}) Get(key, 10);
    cache->EndFrame();
    EXPECT_EQ(cache->bytes(), 160'000u);
}

TEST_F(TextureCacheTest, WhatMayWaitIsLeftOutOfTheFirstFrameAndPaintedAsTimeAllows) {
    Limit({std::size_t{64} << 20, 0.010});
    EXPECT_TRUE(Get("fade", 1));
    EXPECT_FALSE(cache->Get(
        "under", 1, 1, [&](float s) { return Painted(s); }, true));
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(cache->complete());
    cache->EndFrame();
    int drawn = 0;
    for (int i = 0; i < 5; ++i)
        drawn += cache->Get(
                     "under" + std::to_string(i), 1, 1, [&](float s) { return Painted(s); }, true) != nullptr;
    EXPECT_EQ(drawn, 3);  // 4 ms each within 10 ms
    cache->EndFrame();

    // A screenshot's cache has no time bound: it leaves nothing out.
    Limit({});
    EXPECT_TRUE(cache->Get(
        "under", 1, 1, [&](float s) { return Painted(s); }, true));
}

namespace {
// Painted aside, on the cache's own thread: it touches nothing the test reads.
TextureCache::Painted Square(float s) {
    int side = static_cast<int>(10 * s);
    return TextureCache::Painted{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side), s};
}

// A square that counts its paints in `paints`, which outlives the cache's use of it.
TextureCache::Painter CountedSquare(std::atomic<int>& paints) {
    return [&paints](float s) {
        ++paints;
        return Square(s);
    };
}

// Frames of `key` asked at `scale` until one draws a texture `width` wide (or a few seconds pass).
const TextureCache::Texture* FramesUntil(TextureCache& cache, const std::string& key, float scale, int width,
                                         bool mayWait = false) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        cache.TakePaintedAside();
        const TextureCache::Texture* t = cache.Get(key, scale, 1, Square, mayWait);
        cache.EndFrame();
        if ((t && t->width == width) || std::chrono::steady_clock::now() > until) return t;
        std::this_thread::yield();
    }
}
}  // namespace

TEST_F(TextureCacheTest, PaintedAsideTheNearestStandsInAtOnceUntilItsOwnSizeComes) {
    Limit({std::size_t{64} << 20, 0.010, false, true});
    EXPECT_EQ(Get("card", 1)->width, 10);  // nothing could stand in: painted at once
    cache->EndFrame();
    EXPECT_EQ(paints, 1);
    const TextureCache::Texture* standIn = cache->Get("card", 1.5f, 1, Square);
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->width, 10);
    EXPECT_FALSE(cache->complete());
    cache->EndFrame();
    const TextureCache::Texture* own = FramesUntil(*cache, "card", 1.5f, 14);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->width, 14);
    EXPECT_TRUE(cache->complete());
    EXPECT_EQ(paints, 1);  // the fixture's painter ran only on this thread
}

TEST_F(TextureCacheTest, PaintedAsideWhatBarelyShowsWaitsAndItsFirstSizeStandsInForTheRest) {
    Limit({std::size_t{64} << 20, 0.010, false, true});
    EXPECT_FALSE(cache->Get("tiny", 0.5f, 1, Square, true));
    EXPECT_FALSE(cache->complete());
    cache->EndFrame();
    // Growing on, it asks for other sizes; the first is not forgotten, so something comes.
    const TextureCache::Texture* first = FramesUntil(*cache, "tiny", 0.7f, 5, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 5);
    const TextureCache::Texture* grown = FramesUntil(*cache, "tiny", 0.7f, 7, true);
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->width, 7);
}

TEST_F(TextureCacheTest, WhatComesBackFromAsideAtOnceIsMadeIntoTexturesOverFramesWithinTheirPaintingTime) {
    // Each texture made takes 4 ms of a 10 ms budget: three a frame.
    cache = std::make_unique<TextureCache>(renderer.get(), TextureLimits{std::size_t{64} << 20, 0.010, false, true},
                                           [this] { return now += 0.004; });
    std::atomic<int> paintedAside = 0;
    auto square = CountedSquare(paintedAside);
    auto ask = [&] {
        int shown = 0;
        for (int i = 0; i < 8; ++i) shown += cache->Get("panel" + std::to_string(i), 1, 1, square, true) != nullptr;
        cache->EndFrame();
        return shown;
    };
    EXPECT_EQ(ask(), 0);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (paintedAside < 8 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    int shown = 0;
    for (int frame = 0; shown < 8 && std::chrono::steady_clock::now() < until; ++frame) {
        cache->TakePaintedAside();
        int count = ask();
        EXPECT_LE(count - shown, 3) << "frame " << frame;
        shown = count;
    }
    EXPECT_EQ(shown, 8);
}

TEST_F(TextureCacheTest, WhileThePaintingThreadPaintsNothingIsPaintedHereAndWhatNothingCouldShowIsPaintedThereNext) {
    Limit({std::size_t{64} << 20, 0.010, false, true});
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> painting = 0, overlaps = 0, paintedHere = 0;
    const std::thread::id here = std::this_thread::get_id();
    auto painter = [&](bool hold) {
        return [&, hold](float s) {
            overlaps += ++painting > 1;
            paintedHere += std::this_thread::get_id() == here;
            if (hold) started.set_value(), released.wait();
            --painting;
            return Square(s);
        };
    };
    EXPECT_FALSE(cache->Get("held", 1, 1, painter(true), true));  // it may wait: painted aside
    started.get_future().wait();
    // Nothing could stand in for it, yet it is not painted here while the other thread paints.
    EXPECT_FALSE(cache->Get("new", 1, 1, painter(false)));
    EXPECT_FALSE(cache->complete());
    cache->EndFrame();
    release.set_value();
    const TextureCache::Texture* shown = nullptr;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !shown && std::chrono::steady_clock::now() < until; std::this_thread::yield()) {
        cache->TakePaintedAside();
        shown = cache->Get("new", 1, 1, painter(false));
        cache->EndFrame();
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, 10);
    EXPECT_EQ(paintedHere, 0);
    EXPECT_EQ(overlaps, 0);
}

TEST_F(TextureCacheTest, WhatIsPaintedAheadIsPaintedAsideOnceAndHoldsNoFrameBack) {
    Limit({std::size_t{64} << 20, 0.010, false, true});
    std::atomic<int> ahead = 0;
    auto square = CountedSquare(ahead);
    cache->Ahead("option", 1.5f, 1, square);
    cache->Ahead("option", 1.5f, 1, square);  // asked again while it is painted: once
    EXPECT_TRUE(cache->complete());           // nothing is drawn in its place
    cache->EndFrame();
    // When it shows, it is there without waiting and without painting on this thread.
    const TextureCache::Texture* shown = FramesUntil(*cache, "option", 1.5f, 14, true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, 14);
    EXPECT_EQ(ahead, 1);
    // Long unseen, it is dropped and not painted ahead again.
    for (int frame = 0; frame < 400; ++frame) cache->EndFrame();
    cache->Ahead("option", 1.5f, 1, square);
    cache->EndFrame();
    EXPECT_EQ(ahead, 1);
    EXPECT_EQ(cache->bytes(), 0u);
}

TEST_F(TextureCacheTest, ASizeOnItsWayIsPaintedAsideWhileAskedForAndIsThereTheFirstFrameItShows) {
    Limit({std::size_t{64} << 20, 0.010, false, true});
    std::atomic<int> aside = 0;
    auto square = CountedSquare(aside);
    EXPECT_EQ(Get("card", 1)->width, 10);  // at rest in the hand
    cache->EndFrame();
    // Growing under the pointer: its end is asked for ahead, frame after frame, until it comes.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (cache->bytes() == 400u && std::chrono::steady_clock::now() < until) {
        cache->TakePaintedAside();
        cache->Toward("card", 1.5f, 1, square);
        cache->EndFrame();
        std::this_thread::yield();
    }
    const TextureCache::Texture* grown = cache->Get("card", 1.5f, 1, square);
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->width, 14) << "its own size, not a stand-in";
    EXPECT_TRUE(cache->complete());
    // Asked for while it is there, it is kept and not painted again.
    for (int frame = 0; frame < 400; ++frame) {
        cache->Toward("card", 1.5f, 1, square);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->Get("card", 1.5f, 1, square), grown);
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(paints, 1);
}

TEST_F(TextureCacheTest, ANewSceneKeepsOnlyWhatItsFirstFrameDrawsAndLongUnusedGoesSlowlyAgainAfter) {
    Get("both scenes", 1);
    Get("old scene", 1);
    cache->EndFrame();
    cache->NewScene();
    Get("both scenes", 1);
    Get("new scene", 1);
    cache->EndFrame();
    EXPECT_EQ(cache->bytes(), 800u);  // "old scene" went with the new scene's first frame
    EXPECT_EQ(paints, 3);             // what both show was not painted again
    Get("new scene", 1);
    cache->EndFrame();
    EXPECT_EQ(cache->bytes(), 800u) << "later frames keep an unused texture a while, as before";
}

TEST_F(TextureCacheTest, ANewSceneForgetsThePaintsWaitingForTheOldOneAndAsksAgainForWhatItShows) {
    Limit({std::size_t{64} << 20, 0.010, false, true});
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> oldPaints = 0;
    auto held = [&](float s) {
        started.set_value();
        released.wait();
        return Square(s);
    };
    auto counted = [&](float s) {
        ++oldPaints;
        return Square(s);
    };
    EXPECT_FALSE(cache->Get("held", 1, 1, held, true));
    started.get_future().wait();
    // Both wait behind the one being painted when the scene changes.
    EXPECT_FALSE(cache->Get("old only", 1, 1, counted, true));
    EXPECT_FALSE(cache->Get("in both", 1, 1, Square, true));
    cache->EndFrame();
    cache->NewScene();
    release.set_value();
    const TextureCache::Texture* shown = FramesUntil(*cache, "in both", 1, 10, true);
    ASSERT_TRUE(shown) << "asked for before the change, it is still painted when the new scene asks";
    for (int frame = 0; frame < 5; ++frame) cache->EndFrame();
    EXPECT_EQ(oldPaints, 0);
    EXPECT_EQ(cache->bytes(), 400u) << "only what the new scene drew";
}
