// The emotion unit: its label, its death, hits and the angry answer, death damage, locks and
// their markers, the hate and guilty reactions, striking the player, and the hover card.
#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "tests/emotions/Board.h"
#include "脚本/PanelMode.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
using EmotionUnit = Board;

std::string LabelOf(Emotion& e) { return e.Label()->text; }

// The question mark stands in place of the health; a lock brings the number back.
TEST_F(EmotionUnit, AConfusedEmotionShowsAQuestionMarkUnlessLocked) {
    Emotion& confused = Put(emotionType::confused, 4, 0, 0);
    game.Frames(1);
    EXPECT_EQ(LabelOf(confused), "?");
    confused.LockEmotion(1);
    game.Frames(1);
    EXPECT_EQ(LabelOf(confused), "4");
}

// The hit only subtracts: 2 - 5 = -3 stays readable until the next frame, when the death is
// carried out and the health is set to 0. The label follows one frame later.
TEST_F(EmotionUnit, AHitBelowZeroKillsOnceLeavesTheListAndThenReadsZero) {
    Emotion& sad = Put(emotionType::sad, 2, 0, 0);
    sad.Hurt(5, false);
    EXPECT_EQ(sad.health, -3);
    EXPECT_TRUE(Shows("nagHurtNumber", "-5"));
    EXPECT_EQ(PlayCount(1), 1);
    game.Frames(1);
    EXPECT_TRUE(sad.isDeath);
    EXPECT_EQ(sad.health, 0);
    EXPECT_TRUE(lists().nagEmoList.empty());
    EXPECT_FALSE(sad.entity().Get<TriggerArea>()->enabled);
    game.Frames(1);
    EXPECT_EQ(LabelOf(sad), "0");
    sad.Hurt(1, false);  // still on its tile: further hits land, the death does not repeat
    game.Frames(1);
    EXPECT_TRUE(sad.isDeath);
    EXPECT_EQ(sad.health, 0);
}

// The flag marks a hit as eating. It changes the text for the negative emotion only; the positive
// one shows the plain number.
TEST_F(EmotionUnit, AHitFlashesTheBodyAndShowsConquerOnlyForAnEatenNegative) {
    LanguageCtrl::Instance()->isEnglish = true;
    Emotion& sad = Put(emotionType::sad, 9, 0, 0);
    Emotion& happy = Put(emotionType::happy, 9, 3, 3);
    sad.Hurt(2, true);
    happy.Hurt(2, true);
    EXPECT_TRUE(Shows("nagHurtNumber", "CONQUER！！"));
    EXPECT_TRUE(Shows("posHurtNumber", "-2"));
    // The flash is strong at 0.15 s and must be back at exactly 0 by half a second, or the body
    // would stay tinted.
    game.Seconds(0.15f);
    EXPECT_GT(sad.Body()->Get<SpriteRenderer>()->flashAmount, 0.5f);
    game.Seconds(0.35f);
    EXPECT_EQ(sad.Body()->Get<SpriteRenderer>()->flashAmount, 0);
}

// The answer is as large as the hit, 7, not the 3 health that were left, so the proud one falls
// from 10 to 3. It is chosen ahead of the happy one, which was listed earlier, and the shot lands
// although the shooter has died.
TEST_F(EmotionUnit, AnAngryEmotionKilledByAHitStillFiresTheFullDamageAtTheFirstProud) {
    Emotion& happy = Put(emotionType::happy, 10, 0, 0);
    Emotion& first = Put(emotionType::proud, 10, 1, 0);
    Emotion& second = Put(emotionType::proud, 10, 2, 0);
    Emotion& angry = Put(emotionType::angry, 3, 4, 2);
    angry.Hurt(7, false);
    EXPECT_EQ(CountClones("nagHeartBullet"), 1);
    game.Seconds(0.45f);
    EXPECT_TRUE(angry.isDeath);
    EXPECT_EQ(first.health, 3);
    EXPECT_EQ(second.health, 10);
    EXPECT_EQ(happy.health, 10);
}

TEST_F(EmotionUnit, AnAngryEmotionWithNoPositiveOnTheFieldOnlyShakes) {
    Emotion& angry = Put(emotionType::angry, 9, 4, 2);
    angry.Hurt(2, false);
    EXPECT_TRUE(angry.isInNoTarget);
    EXPECT_EQ(CountClones("nagHeartBullet"), 0);
}

// A target is on the field here, so the shake can only come from the lock. The expected text is
// Chinese because the test leaves the language as the scene sets it.
TEST_F(EmotionUnit, ALockedAngryEmotionShakesAndShowsTheLockInsteadOfAnswering) {
    Put(emotionType::happy, 9, 0, 0);
    Emotion& angry = Put(emotionType::angry, 9, 4, 2);
    angry.LockEmotion(1);
    angry.Hurt(2, false);
    EXPECT_TRUE(angry.isInNoTarget);
    EXPECT_TRUE(Shows("nagHurtNumber", "被禁锢！"));
    EXPECT_EQ(CountClones("nagHeartBullet"), 0);
}

// Six frames leave the bullet in mid-flight. The hit depends on the shooter still existing, and
// its bullet has to be removed along with it.
TEST_F(EmotionUnit, AShooterDestroyedInFlightLandsNothingAndLeavesNoBulletBehind) {
    Emotion& target = Put(emotionType::bored, 9, 0, 0);
    Emotion& shooter = Put(emotionType::happy, 3, 5, 3);
    shooter.HurtBullet(target.entity().ref(), 3);
    game.Frames(6);
    Behaviour::Destroy(&shooter.entity());
    game.Seconds(1);
    EXPECT_EQ(target.health, 9);
    EXPECT_EQ(CountClones("posHeartBullet"), 0);
}

// The locked emotion is tried both ways, by a direct call and by dying, and fires neither time.
// The second one, unlocked, fires by its death alone: 9 - 2 = 7 for each negative.
TEST_F(EmotionUnit, DeathDamageFiresAtEveryNegativeUnlessLockedAlsoAtItsDeath) {
    Emotion& a = Put(emotionType::bored, 9, 0, 0);
    Emotion& b = Put(emotionType::bored, 9, 5, 3);
    Emotion& proud = Put(emotionType::proud, 5, 2, 2);
    proud.GetDeathDamage(2);
    ASSERT_TRUE(proud._deathBone);
    EXPECT_EQ(proud._deathBone->GetChild(0)->Get<Text>()->text, "2");

    proud.LockEmotion(1);
    proud.DeathDamage();
    proud.health = 0;
    game.Seconds(0.5f);
    EXPECT_TRUE(proud.isDeath);
    EXPECT_EQ(CountClones("posHeartBullet"), 0);
    EXPECT_EQ(a.health, 9);
    EXPECT_EQ(b.health, 9);

    Emotion& free = Put(emotionType::proud, 5, 3, 0);
    free.GetDeathDamage(2);
    free.health = 0;
    game.Seconds(0.5f);
    EXPECT_EQ(a.health, 7);
    EXPECT_EQ(b.health, 7);
}

// The emotion is not locked here and has a target, so the night alone is what holds the death
// damage back.
TEST_F(EmotionUnit, AtNightADeathFiresNoDeathDamage) {
    Emotion& bored = Put(emotionType::bored, 9, 0, 0);
    Emotion& proud = Put(emotionType::proud, 5, 2, 2);
    proud.GetDeathDamage(3);
    round().isNight = true;
    proud.health = 0;
    game.Seconds(0.5f);
    EXPECT_EQ(bored.health, 9);
}

// The second lock adds to the first, 1 + 2 = 3, and reuses the same marker instead of cloning
// another. Sound 4 plays for each lock.
TEST_F(EmotionUnit, LockingALockedEmotionAddsTimeKeepsOneMarkerAndPulsesItsNumber) {
    Emotion& happy = Put(emotionType::happy, 5, 0, 0);
    happy.LockEmotion(1);
    Ref<Entity> marker = happy._lock;
    ASSERT_TRUE(marker);
    game.Seconds(0.5f);
    happy.LockEmotion(2);
    EXPECT_EQ(happy.lockTime, 3);
    EXPECT_TRUE(happy._lock == marker);
    EXPECT_EQ(CountClones("emoLock"), 1);
    game.Seconds(0.15f);
    // 0.15 s into the pulse the number is still clearly enlarged.
    EXPECT_GT(marker->GetChild(0)->localScale.x, 1.8f);
    EXPECT_EQ(marker->GetChild(0)->Get<Text>()->text, "3");
    EXPECT_EQ(PlayCount(4), 2);
}

TEST_F(EmotionUnit, ALockThatRunsOutBreaksItsMarkerAndAnEmotionOffTheFieldIsNotLocked) {
    Emotion& happy = Put(emotionType::happy, 5, 0, 0);
    happy.LockEmotion(1);
    Ref<Entity> marker = happy._lock;
    happy.lockTime = 0;
    game.Frames(1);
    // The emotion lets go of the marker at once, while the marker itself lives on for about a
    // second to break. A new lock in that time therefore cannot take hold of the old marker.
    EXPECT_FALSE(happy._lock);
    EXPECT_TRUE(marker);
    game.Seconds(1.05f);
    EXPECT_FALSE(marker);

    // An emotion without a tile counts as off the field, so the lock must add neither time nor a
    // marker.
    happy.ground = {};
    happy.LockEmotion(2);
    EXPECT_EQ(happy.lockTime, 0);
    EXPECT_FALSE(happy._lock);
}

// A gain of 3 also raises existing death damage, 2 + 3 = 5, but does not create any: the unmarked
// emotion stays at 0.
TEST_F(EmotionUnit, AProudEmotionWithSuperProudGrowsItsDeathDamageWithEveryGain) {
    player().haveSuperProud = true;
    Emotion& marked = Put(emotionType::proud, 4, 0, 0);
    Emotion& plain = Put(emotionType::proud, 4, 1, 0);
    marked.GetDeathDamage(2);
    marked.AddBuff(3);
    plain.AddBuff(3);
    EXPECT_EQ(marked.health, 7);
    EXPECT_EQ(marked.deathDamage, 5);
    EXPECT_EQ(plain.deathDamage, 0);
    EXPECT_TRUE(Shows("addNumber", "+3"));
}

// The lock comes on top of what is there: a goes from 0 to 1 and b from 1 to 2. The death takes
// one off each again, by night as well as by day, unlike death damage.
TEST_F(EmotionUnit, HateLocksEveryLivingPositiveWhenPlacedAndShortensTheirLocksWhenItDies) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "by night" : "by day");
        SetUp();
        Emotion& a = Put(emotionType::happy, 5, 0, 0);
        Emotion& b = Put(emotionType::brave, 5, 1, 0);
        b.LockEmotion(1);
        Emotion& hate = Put(emotionType::hate, 5, 4, 3);
        EXPECT_EQ(a.lockTime, 1);
        EXPECT_EQ(b.lockTime, 2);
        round().isNight = night;
        hate.health = 0;
        game.Frames(1);
        EXPECT_EQ(a.lockTime, 0);
        EXPECT_EQ(b.lockTime, 1);
    }
}

struct GuiltyCase {
    const char* name;
    bool locked;
    bool night;
    int othersGain;
    bool shakes;
};

class GuiltyDeath : public Board, public ::testing::WithParamInterface<GuiltyCase> {};

// The lock is only announced when it prevents something: by day a locked death shakes and shows
// the text, while by night there is no healing to prevent and so no shake either.
TEST_P(GuiltyDeath, HealsTheOtherNegativesOnlyByDayAndUnlocked) {
    const GuiltyCase& c = GetParam();
    Emotion& other = Put(emotionType::bored, 3, 0, 0);
    Emotion& guilty = Put(emotionType::guilty, 2, 3, 3);
    if (c.locked) guilty.LockEmotion(1);
    round().isNight = c.night;
    guilty.health = 0;
    game.Frames(1);
    EXPECT_EQ(other.health, 3 + c.othersGain);
    EXPECT_EQ(guilty.isInNoTarget, c.shakes);
    EXPECT_EQ(Shows("nagHurtNumber", "被禁锢！"), c.shakes);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuiltyDeath,
                         ::testing::Values(GuiltyCase{"day", false, false, 2, false},
                                           GuiltyCase{"dayLocked", true, false, 0, true},
                                           GuiltyCase{"night", false, true, 0, false},
                                           GuiltyCase{"nightLocked", true, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both have health 4, but the anxious one strikes for 999, so 1000 ends at -3. The player's own
// frame logic is off in this scene, so nothing reacts to the value below zero.
TEST_F(EmotionUnit, HurtPlayerTakesTheHealthOrNineHundredNinetyNineForAnxious) {
    player().health = 1000;
    Emotion& sad = Put(emotionType::sad, 4, 0, 0);
    Emotion& anxious = Put(emotionType::anxious, 4, 5, 3);
    sad.HurtPlayer();
    anxious.HurtPlayer();
    EXPECT_EQ(CountClones("nagHeartBullet"), 2);
    // The strike counts when the bullet arrives, between 0.35 and 0.45 s, not when it is fired.
    game.Seconds(0.35f);
    EXPECT_EQ(player().health, 1000);
    game.Seconds(0.1f);
    EXPECT_EQ(player().health, 1000 - 4 - 999);
    EXPECT_TRUE(Shows("posHurtNumber", "-999"));
    EXPECT_TRUE(Shows("posHurtNumber", "-4"));
    EXPECT_EQ(sad.health, 4);  // the heart is no emotion: the bullet hits nothing
}

TEST_F(EmotionUnit, HoverShowsTheInformationCardOnlyAfterTheDelayAndIntoAnEmptySlot) {
    Emotion& happy = Put(emotionType::happy, 5, 0, 0);
    SetPanelMode(false);  // a card shown while a panel holds the pointer goes at once
    Entity& pointer = game.scene().Create("pointer");
    pointer.tag = "mouse";
    Entity& slot = *game.Find("Canvas/操作/卡牌位置");
    // This first contact comes too early to show the card; only the one after a further 0.3 s
    // does.
    happy.OnTriggerStay(pointer);
    EXPECT_EQ(slot.childCount(), 0);

    game.Seconds(0.3f);
    happy.OnTriggerStay(pointer);
    ASSERT_EQ(slot.childCount(), 1);
    EXPECT_TRUE(happy._emoShow == slot.GetChild(0));
    EXPECT_EQ(slot.GetChild(0)->Get<Animator>()->lastTrigger, "show");
    game.Seconds(0.2f);
    EXPECT_NEAR(happy.entity().localScale.x, 1.1f, 0.01f);

    happy.OnTriggerExit(pointer);
    game.Frames(1);
    EXPECT_EQ(slot.childCount(), 0);

    Emotion& other = Put(emotionType::sad, 5, 3, 3);
    game.Seconds(0.3f);
    // Something else now fills the slot. The emotion must still grow under the pointer, but it
    // adds no card of its own.
    game.scene().Create("preview", &slot);
    other.OnTriggerStay(pointer);
    EXPECT_FALSE(other._emoShow);
    EXPECT_EQ(slot.childCount(), 1);
    game.Seconds(0.2f);
    EXPECT_NEAR(other.entity().localScale.x, 1.1f, 0.01f);
}

// The marker is a clone among the scene's roots, not a child of the emotion, so it does not vanish
// with the emotion's entity by itself and has to be destroyed too.
TEST_F(EmotionUnit, DestroyingAnEmotionTakesItsLockMarkerAndCardWithIt) {
    Emotion& happy = Put(emotionType::happy, 5, 0, 0);
    happy.LockEmotion(2);
    Ref<Entity> marker = happy._lock;
    Behaviour::Destroy(&happy.entity());
    game.Frames(2);
    EXPECT_FALSE(marker);
}
}  // namespace

namespace {
TEST_F(EmotionUnit, TheAnxiousEmotionsDeathEndsTheGameAndReturnsToTheMainMenu) {
    // The ending loads scene 0, so it must be registered beforehand; a camera is enough here.
    SceneManager::Register(0, [](Scene& s) { s.Create("Main Camera").Add<Camera>(); });
    Emotion& anxious = Put(emotionType::anxious, 3, 2, 2);
    // Kept to show that this death, unlike the others, does not destroy the entity after a second.
    Ref<Entity> unit = anxious.entity().ref();
    anxious.Hurt(3, false);
    game.Frames(1);
    EXPECT_TRUE(anxious.isDeath);
    EXPECT_TRUE(player().isOver);
    EXPECT_EQ(PlayCount(24), 1);
    EXPECT_EQ(CountClones("anixousShadow"), 1);
    // The waits add up along the ending: the shadows are gone by about 4.1 s, the screen is fully
    // covered by 7.1 s, and the scene changes between 16.1 and 16.7 s. Changing one delay shifts
    // the checks after it.
    game.Seconds(4.1f);
    EXPECT_TRUE(unit);                           // it stays for the ending
    EXPECT_EQ(CountClones("anixousShadow"), 0);  // six, each gone once faded out
    Entity& fade = *game.Find("Canvas/黑白屏");
    game.Seconds(3);
    EXPECT_EQ(fade.Get<Group>()->alpha, 1);
    EXPECT_TRUE(fade.Get<Group>()->blocksRaycasts);
    game.Seconds(9);
    // Checked just before the change, so that an ending that is too short fails as well as one
    // that is too long.
    EXPECT_NE(game.scene().index(), 0);
    EXPECT_EQ(PlayCount(22), 1);
    game.Seconds(0.6f);
    EXPECT_EQ(game.scene().index(), 0);
}
}  // namespace
