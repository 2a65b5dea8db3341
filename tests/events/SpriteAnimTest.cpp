// The two-frame flip-book of the event pictures and the desk display.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/support/TestGame.h"
#include "脚本/事件/SpriteAnim.h"

namespace {
// Told apart by number alone; kOther is neither of the two frames being flipped.
constexpr Sprite kFirst{1}, kSecond{2}, kOther{3};

// One picture carrying both a renderer and an image, so a single animation drives the two. The
// renderer starts on the first frame and the image on neither, which shows that each is flipped by
// what it shows itself.
struct FlipBook {
    TestGame game;
    SpriteRenderer* renderer = nullptr;
    Image* image = nullptr;

    explicit FlipBook(Sprite second) {
        game.Load([&](Scene& s) {
            s.Create("Main Camera").Add<Camera>();
            Entity& picture = s.Create("picture");
            renderer = &picture.Add<SpriteRenderer>();
            renderer->sprite = kFirst;
            image = &picture.Add<Image>();
            image->sprite = kOther;
            auto& anim = picture.Add<SpriteAnim>();
            anim.sprite1 = kFirst;
            anim.sprite2 = second;
            anim.timer = 0.1f;
        });
    }
    /// Runs whole fixed steps of 0.02 s.
    void Steps(int n) {
        // Counts fixed steps and not frames, because a frame of 1/60 s is shorter than a step of
        // 0.02 s and some frames bring none.
        const long long until = game.scene().fixedStepCount() + n;
        while (game.scene().fixedStepCount() < until) game.Frames(1);
    }
};
}  // namespace

TEST(SpriteAnim, FlipsBetweenItsTwoFramesEveryTimerSecondsOfFixedSteps) {
    FlipBook book(kSecond);
    // The timer of 0.1 s is five steps, so after four, at 0.08 s, nothing may have changed yet.
    book.Steps(4);
    EXPECT_EQ(book.renderer->sprite, kFirst);
    book.Steps(1);
    EXPECT_EQ(book.renderer->sprite, kSecond) << "after 0.1 s";
    EXPECT_EQ(book.image->sprite, kFirst) << "a picture showing neither frame starts on the first";
    // Five more steps make the second flip. The image, which only reached the first frame at the
    // first flip, is now on the second and stays one behind the renderer.
    book.Steps(5);
    EXPECT_EQ(book.renderer->sprite, kFirst);
    EXPECT_EQ(book.image->sprite, kSecond);
}

TEST(SpriteAnim, WithOneFrameMissingShowsWhatItHas) {
    FlipBook book(Sprite{});
    // At 0.24 s two flips would have been due.
    book.Steps(12);
    EXPECT_EQ(book.renderer->sprite, kFirst);
    EXPECT_EQ(book.image->sprite, kOther);
}
