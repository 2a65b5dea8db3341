// Textures are painted once per content and scale, re-painted only for a new scale or
// content, spread over frames when many are due at once, and dropped once long unused.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/draw/Owned.h"
#include "platform/draw/TextureCache.h"

namespace {
class TextureCacheTest : public ::testing::Test {
protected:
    Owned<SDL_Surface, SDL_FreeSurface> target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(target.get())};
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(renderer.get());
    void Budget(std::size_t bytes) { cache = std::make_unique<TextureCache>(renderer.get(), bytes); }
    int paints = 0;

    const TextureCache::Texture* Get(const std::string& key, float scale) {
        return cache->Get(key, scale, [&](float s) {
            ++paints;
            int side = static_cast<int>(10 * s);
            return TextureCache::Painted{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side), s};
        });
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

TEST_F(TextureCacheTest, ManyNewScalesInOneFrameUseTheNearestUntilLaterFrames) {
    for (int i = 0; i < 10; ++i) Get("card" + std::to_string(i), 1);
    cache->EndFrame();
    paints = 0;
    for (int i = 0; i < 10; ++i) {
        const TextureCache::Texture* t = Get("card" + std::to_string(i), 1.5f);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width, paints > i ? 15 : 10) << i;  // painted anew, or the old one stands in
    }
    EXPECT_LT(paints, 10);
    cache->EndFrame();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Get("card" + std::to_string(i), 1.5f)->width, 15);
    EXPECT_EQ(paints, 10);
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

TEST_F(TextureCacheTest, BeyondItsBudgetDropsTheLeastRecentlyUsedButNeverWhatThisFrameDraws) {
    Budget(100'000);  // two textures of 100 x 100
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
