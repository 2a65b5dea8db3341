// Sleep time: the negative emotions left on the grid hit the player, a gone health opens the
// death panel and returns to the main menu, otherwise the grid is cleared and the night falls.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "scenes/SceneNames.h"
#include "tests/night/NightGame.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/MouseCtrl.h"
#include "脚本/事件/SpriteAnim.h"

namespace {

// One negative emotion to leave on the grid; its health is also the damage it deals, except for
// the anxious kind.
struct Hit {
    emotionType kind;
    int health;
};

TEST(SleepTime, TheNegativeEmotionsLeftHitThePlayerAndOnlyAGoneHealthOpensTheDeathPanel) {
    // One evening: the emotions left, the health before the hits, and the health and outcome
    // expected after them.
    struct Case {
        const char* what;
        std::vector<Hit> left;
        int health;
        int healthAfter;
        bool death;
    };
    // Worked through: 40 - 3 - 4 = 33 and 10 - 9 = 1 survive, 10 - 3 - 7 = 0 is death. 500 - 999
    // would be negative, so the expected 0 also shows that health stops at zero.
    const Case cases[] = {
        {"no negative emotion: nobody is hit", {}, 40, 40, false},
        {"each hits for its health", {{emotionType::sad, 3}, {emotionType::angry, 4}}, 40, 33, false},
        {"health 1 left goes on into the night", {{emotionType::bored, 9}}, 10, 1, false},
        {"health exactly 0 is lost, the last hit counting",
         {{emotionType::sad, 3}, {emotionType::bored, 7}},
         10,
         0,
         true},
        {"the anxious emotion hits for 999", {{emotionType::anxious, 1}}, 500, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NightGame f;
        // A positive emotion stands on the grid in every case. It must deal no damage, and its
        // entry in posEmoList later shows whether the grid has been cleared.
        f.Place(emotionType::happy, 5);
        for (const Hit& hit : c.left) f.Place(hit.kind, hit.health);
        f.player().health = c.health;
        f.StartSleep();
        EXPECT_TRUE(f.game.Logged("睡觉时间"));
        EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse1");
        f.game.Seconds(1.6f);
        if (!c.left.empty()) {
            EXPECT_GT(f.emotions().hurtPanel->Get<Group>()->alpha, 0) << "the overlay is up while the hits land";
        }
        // The hits land one after another, so the wait grows by 0.3 s for each: two hits give 1.1
        // s here, 2.7 s since sleep began.
        f.game.Seconds(0.3f * static_cast<float>(c.left.size()) + 0.5f);
        EXPECT_EQ(f.player().health, c.healthAfter);
        EXPECT_EQ(f.player().isOver, c.death);
        EXPECT_FLOAT_EQ(f.emotions().hurtPanel->Get<Group>()->alpha, 0);
        EXPECT_EQ(f.emotions().posEmoList.size(), 1u) << "the grid is cleared only after the check";
        f.game.Seconds(1);
        EXPECT_EQ(f.fade().Get<Group>()->blocksRaycasts, c.death) << "the death panel fades the screen in";
        f.game.Seconds(1);
        // A dead player's grid stays as it was, so the list is empty exactly in the cases without
        // death.
        EXPECT_EQ(f.emotions().posEmoList.empty(), !c.death) << "the night clears the grid";
    }
}

TEST(SleepTime, TheDeathPanelShowsItsPictureAndReturnsToTheMainMenu) {
    NightGame f;
    f.Place(emotionType::anxious, 1);
    f.StartSleep();
    f.game.Seconds(2.2f);  // the hit has landed: the death panel starts
    ASSERT_TRUE(f.player().isOver);
    // Counted before the sound is due, so the check below sees one new play and not an earlier
    // one.
    const int deathSound = f.plays(23);
    f.game.Seconds(3.1f);
    EXPECT_EQ(f.plays(23), deathSound + 1);
    Entity& picture = *f.fade().GetChild(1);
    f.game.Seconds(4);
    EXPECT_FLOAT_EQ(picture.Get<Group>()->alpha, 1);
    // From the landed hit on, the waits add up to 9.9 s here and 10.3 s at the end. The change to
    // scene 0 must fall between the two, which proves that the picture begins to fade before the
    // menu loads.
    f.game.Seconds(2.8f);
    EXPECT_LT(picture.Get<Group>()->alpha, 1) << "the picture fades out first";
    EXPECT_EQ(f.game.scene().index(), 1);
    f.game.Seconds(0.4f);
    EXPECT_EQ(f.game.scene().index(), 0);
}

TEST(SleepTime, TheGridIsClearedWithoutDeathDamageThenTheNightFallsAndTheCompositionBegins) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        NightGame f(english);
        f.RecordEvents(3);
        // All four emotions would deal 5 on dying, 20 in all. Only the sad one's hit of 2 may
        // count, so 50 has to become 48.
        for (emotionType kind : {emotionType::happy, emotionType::brave, emotionType::proud})
            f.Place(kind, 4).deathDamage = 5;
        Emotion& sad = f.Place(emotionType::sad, 2);
        sad.deathDamage = 5;
        f.player().health = 50;
        // Set so that its reset at sleep time can be seen.
        f.player().freeCard = true;
        Entity& desk = *f.game.Find(names::desk);
        // The desk is filled with a finished day's text, reward and picture, since finding them
        // empty at night would otherwise prove nothing.
        desk.GetChild(1)->Get<Text>()->text = "the day's result";
        Text& rewards = *f.game.Find(names::deskRewards)->Get<Text>();
        rewards.text = "Health +5";
        desk.GetChild(0)->Get<SpriteAnim>()->sprite1 = Sprite::Named("desk");
        const int nightMusic = f.plays(18);

        f.StartSleep();
        EXPECT_FALSE(f.player().freeCard);
        // By now the hits and the clearing are over, but the night has not been shown yet; its
        // music and picture are checked after the next wait.
        f.game.Seconds(5.5f);
        EXPECT_TRUE(f.emotions().posEmoList.empty());
        EXPECT_TRUE(f.emotions().nagEmoList.empty());
        EXPECT_EQ(f.player().health, 48) << "only the sleep-time hit, no death damage";
        for (const Ref<Entity>& tile : GroundCtrl::Instance()->groundList)
            EXPECT_FALSE(tile->Get<Ground>()->emotion) << "the dead free their tiles";

        // 9.1 s after sleep began the night picture covers the screen, and the desk has been
        // emptied by then.
        f.game.Seconds(3.6f);
        EXPECT_EQ(f.plays(18), nightMusic + 1);
        EXPECT_EQ(desk.GetChild(1)->Get<Text>()->text, "");
        EXPECT_EQ(rewards.text, "");
        EXPECT_FALSE(desk.GetChild(0)->Get<SpriteRenderer>()->sprite);
        EXPECT_FALSE(desk.GetChild(0)->Get<SpriteAnim>()->sprite1);
        EXPECT_FALSE(desk.GetChild(0)->Get<SpriteAnim>()->sprite2);
        EXPECT_EQ(f.panel().Get<Image>()->sprite, f.emotions().nightImage);
        EXPECT_FLOAT_EQ(f.panel().Get<Group>()->alpha, 1);
        EXPECT_TRUE(f.panel().Get<Group>()->blocksRaycasts);

        // At 12.6 s the screen fade is gone and the first offer is up, one card for each of the
        // three recorded events.
        f.game.Seconds(3.5f);
        EXPECT_FLOAT_EQ(f.fade().Get<Group>()->alpha, 0);
        EXPECT_FLOAT_EQ(f.composition().GetChild(1)->Get<Group>()->alpha, 1) << "the night title";
        EXPECT_FLOAT_EQ(f.composition().GetChild(1)->localScale.x, 22.5f);
        ASSERT_EQ(f.cards().chooseCard.size(), 3u) << "the record cards are offered";
        for (const Ref<Entity>& offered : f.cards().chooseCard) {
            EXPECT_TRUE(offered->Get<CardBase>()->isInCreatCard);
            // With a start position of 0, rfind can match only at the beginning, so this tests for
            // the prefix.
            EXPECT_EQ(offered->GetChild(0)->Get<Text>()->text.rfind("event ", 0), 0u);
        }
        EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse1");
    }
}

TEST(SleepTime, DoesNothingOnceTheGameIsOver) {
    NightGame f;
    f.Place(emotionType::sad, 3);
    // Set before sleep begins, as the whole sequence has to be refused at its start. The sad
    // emotion would otherwise take health from 20 to 17.
    f.player().isOver = true;
    f.player().health = 20;
    f.StartSleep();
    // Longer than the hits need to land in the tests above, so an unchanged health is not just a
    // matter of looking too early.
    f.game.Seconds(4);
    EXPECT_FALSE(f.game.Logged("睡觉时间"));
    EXPECT_EQ(f.player().health, 20);
    EXPECT_EQ(f.emotions().nagEmoList.size(), 1u);
}

}  // namespace
