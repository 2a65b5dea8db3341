// The kinds when told to act: the deferred dispatch, the lock, and each kind's targets,
// moves and placements on the grid.
#include "platform/Components.h"
#include "platform/Log.h"
#include "tests/emotions/Board.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
using Behaviours = Board;

// emoEffect only schedules the act, while DeathDamage fires within the call, so the shot of 5
// leaves one frame before the shot of 3. They land in that order: 20 falls to 15 by frame 24 and
// to 12 on frame 25.
TEST_F(Behaviours, TheKindActsAfterTheCallersStepSoDeathDamageFiresFirst) {
    Emotion& bored = Put(emotionType::bored, 20, 5, 3);
    Emotion& happy = Put(emotionType::happy, 3, 0, 0);
    happy.GetDeathDamage(5);
    happy.emoEffect();
    happy.DeathDamage();
    EXPECT_EQ(CountClones("posHeartBullet"), 1);  // the death damage only, so far
    game.Frames(24);
    EXPECT_EQ(bored.health, 20 - 5);
    game.Frames(1);
    EXPECT_EQ(bored.health, 20 - 5 - 3);
}

// Two ways of not acting are told apart: the locked emotion answers with a shake, a text and sound
// 8, while the dead one gives no shot at all.
TEST_F(Behaviours, ALockedEmotionToldToActShakesAndShowsTheLockAndADeadOneDoesNothing) {
    LanguageCtrl::Instance()->isEnglish = true;
    Emotion& bored = Put(emotionType::bored, 20, 5, 3);
    Emotion& happy = Put(emotionType::happy, 3, 0, 0);
    happy.LockEmotion(1);
    happy.emoEffect();
    EXPECT_TRUE(happy.isInNoTarget);
    EXPECT_TRUE(Shows("posHurtNumber", "BE LOCKED UP！！"));
    EXPECT_EQ(PlayCount(8), 1);

    Emotion& dead = Put(emotionType::happy, 3, 1, 0);
    // Setting the health to 0 is not yet a death; the frame that follows lets the emotion notice
    // it.
    dead.health = 0;
    game.Frames(1);
    dead.emoEffect();
    game.Seconds(0.5f);
    EXPECT_EQ(CountClones("posHeartBullet"), 0);
    EXPECT_EQ(bored.health, 20);
}

// With the player's flag set, one act fires twice, and each shot carries the full health of 5.
TEST_F(Behaviours, HappyWithSuperHappyFiresTwoShotsAFifteenthApartAndWithNoTargetShakes) {
    player().haveSuperHappy = true;
    Emotion& a = Put(emotionType::bored, 20, 5, 3);
    Emotion& b = Put(emotionType::bored, 20, 4, 3);
    Emotion& happy = Put(emotionType::happy, 5, 0, 0);
    happy.emoEffect();
    game.Frames(1);
    EXPECT_EQ(CountClones("posHeartBullet"), 1);
    game.Seconds(0.15f);
    EXPECT_EQ(CountClones("posHeartBullet"), 2);
    game.Seconds(0.5f);
    // The sum is compared, 40 - 5 - 5 = 30, so the test holds whichever of the two targets each
    // shot picks.
    EXPECT_EQ(a.health + b.health, 40 - 10);

    // Loads a fresh board, which also clears the player's flag. The emotions from the first half
    // belong to the old scene and are not touched again.
    SetUp();
    Emotion& lonely = Put(emotionType::happy, 5, 0, 0);
    lonely.emoEffect();
    game.Frames(1);
    EXPECT_TRUE(lonely.isInNoTarget);
    EXPECT_EQ(CountClones("posHeartBullet"), 0);
}

// Around (2, 1) stand a side neighbour, a diagonal one, a dead one and a friendly one, with one
// more negative out of reach. Only the first two are hit, each for the burst's health: 9 - 4 = 5.
TEST_F(Behaviours, AnExcitedBurstHitsLivingNegativeNeighboursAndFreesItsTileAtOnce) {
    Emotion& left = Put(emotionType::sad, 9, 1, 1);
    Emotion& diagonal = Put(emotionType::bored, 9, 3, 2);
    Emotion& dead = Put(emotionType::bored, 9, 2, 0);
    Emotion& far = Put(emotionType::bored, 9, 5, 3);
    Emotion& friendly = Put(emotionType::happy, 9, 3, 1);
    dead.health = 0;
    game.Frames(1);
    Emotion& excited = Put(emotionType::excited, 4, 2, 1);
    excited.emoEffect();
    game.Frames(1);
    EXPECT_EQ(CountClones("posHeartBullet"), 2);
    // The tile is free while the bullets are still flying, so something else can be placed there
    // before the burst emotion itself is destroyed.
    EXPECT_TRUE(TileAt(2, 1).IsFree());
    EXPECT_FALSE(excited.ground);
    EXPECT_EQ(CountClones("exciedBoomParticle"), 1);
    game.Seconds(0.45f);
    EXPECT_EQ(left.health, 5);
    EXPECT_EQ(diagonal.health, 5);
    EXPECT_EQ(far.health, 9);
    EXPECT_EQ(friendly.health, 9);
    // The reference is taken while the entity still exists; it reads false once the entity is
    // destroyed, which a plain C++ reference could not show.
    Ref<Entity> gone = excited.entity().ref();
    EXPECT_EQ(lists().posEmoList.size(), 2u);  // listed until destroyed, then swept out
    game.Seconds(0.4f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(lists().posEmoList.size(), 1u);
}

// FreeExcited fires without using the emotion up. Two calls at health 2 take 4 from each negative,
// 9 - 4 = 5, and the emotion keeps its tile and its trigger area. emoEffect afterwards does use it
// up.
TEST_F(Behaviours, SuperExcitedHitsEveryLivingNegativeNearOrFarAndFreeExcitedStays) {
    player().haveSuperExcited = true;
    Emotion& near = Put(emotionType::sad, 9, 1, 1);
    Emotion& far = Put(emotionType::bored, 9, 5, 3);
    Emotion& excited = Put(emotionType::excited, 2, 2, 1);
    excited.FreeExcited();
    excited.FreeExcited();
    game.Seconds(0.45f);
    EXPECT_EQ(near.health, 5);
    EXPECT_EQ(far.health, 5);
    EXPECT_TRUE(TileAt(2, 1).emotion == &excited.entity());
    EXPECT_TRUE(excited.entity().Get<TriggerArea>()->enabled);

    excited.emoEffect();
    game.Frames(1);
    // Bullets of the burst are still in flight, so the last check compares with this count instead
    // of with zero.
    const int bullets = CountClones("posHeartBullet");
    excited.Hurt(5, false);  // burst: off the field, hits no longer reach it
    excited.FreeExcited();
    EXPECT_EQ(excited.health, 2);
    EXPECT_EQ(CountClones("posHeartBullet"), bullets);
}

struct BraveCase {
    const char* name;
    std::vector<int> neighbours;  ///< health of negatives at (1,0), (3,0), (1,2) in tile order
    int eaten;                    ///< index into neighbours, or -1 when it only shakes
};

class BraveEats : public Board, public ::testing::WithParamInterface<BraveCase> {};

// The brave emotion has health 4 and stands at (2, 1), with the possible prey on three diagonal
// tiles. It eats the first one with less health than its own, takes over that tile and gains one
// health; with no such neighbour it shakes and stays.
TEST_P(BraveEats, TheFirstWeakerNegativeNeighbourInTileOrder) {
    const BraveCase& c = GetParam();
    const int spots[][2] = {{1, 0}, {3, 0}, {1, 2}};
    std::vector<Ref<Emotion>> negatives;
    // A case may name fewer than three neighbours; the spots left over stay empty.
    for (std::size_t i = 0; i < c.neighbours.size(); ++i)
        negatives.emplace_back(&Put(emotionType::bored, c.neighbours[i], spots[i][0], spots[i][1]));
    Emotion& brave = Put(emotionType::brave, 4, 2, 1);
    brave.emoEffect();
    game.Frames(1);
    if (c.eaten < 0) {
        EXPECT_TRUE(brave.isInNoTarget);
        game.Seconds(1.5f);
        EXPECT_TRUE(brave.ground == TileAt(2, 1).entity().ref());
        EXPECT_EQ(brave.health, 4);
        return;
    }
    Ground& preyTile = TileAt(spots[c.eaten][0], spots[c.eaten][1]);
    // The prey is dead by 0.3 s, but the checks on the move wait until 1.5 s, by which time the
    // brave emotion has arrived and the prey's entity is gone.
    game.Seconds(0.3f);
    EXPECT_TRUE(negatives[c.eaten]->isDeath);
    game.Seconds(1.2f);
    EXPECT_TRUE(brave.ground == preyTile.entity().ref());
    EXPECT_TRUE(preyTile.emotion == &brave.entity());
    EXPECT_TRUE(TileAt(2, 1).IsFree());
    EXPECT_EQ(brave.entity().position(), preyTile.entity().position());
    EXPECT_EQ(brave.health, 5);
    for (std::size_t i = 0; i < negatives.size(); ++i) {
        // The eaten one is destroyed 1 s after its death; the others stand unharmed.
        const bool eaten = static_cast<int>(i) == c.eaten;
        EXPECT_EQ(!negatives[i], eaten);
        if (!eaten) {
            EXPECT_EQ(negatives[i]->health, c.neighbours[i]);
        }
    }
}

// In "earlierAmongMore" 5 is too strong, so 3 is eaten although 1 is weaker still: order decides,
// not the lowest health. In "equalOnlyShakes" 4 against 4 shows that equal health is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, BraveEats,
                         ::testing::Values(BraveCase{"weakerOfTwo", {4, 3}, 1},
                                           BraveCase{"earlierOfTwoWeaker", {2, 3}, 0},
                                           BraveCase{"earlierAmongMore", {5, 3, 1}, 1},
                                           BraveCase{"equalOnlyShakes", {4}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Behaviours, SuperBraveGrowsByThreeAndTheEatenTileNeverReadsFree) {
    player().haveSuperBrave = true;
    Put(emotionType::bored, 1, 1, 0);
    Emotion& brave = Put(emotionType::brave, 4, 2, 1);
    brave.emoEffect();
    // Looked at on each frame because the tile passes from the eaten emotion to the eater; a gap
    // of a single frame would let a placement take it. The gain is 3 in place of 1, so 4 becomes
    // 7.
    for (int frame = 0; frame < 150; ++frame) {
        game.Frames(1);
        EXPECT_FALSE(TileAt(1, 0).IsFree());
    }
    EXPECT_EQ(brave.health, 7);
}

// The happy emotion is listed first, yet the sad one picks the first proud three times, for its
// health of 2 each time: 9 - 6 = 3. The awkward one then takes 1 from each positive whatever its
// own health, which leaves 2, 8 and 8.
TEST_F(Behaviours, SadAlwaysShootsTheFirstProudAndAwkwardShootsOneAtEveryPositive) {
    Emotion& happy = Put(emotionType::happy, 9, 0, 0);
    Emotion& first = Put(emotionType::proud, 9, 1, 0);
    Emotion& second = Put(emotionType::proud, 9, 2, 0);
    Emotion& sad = Put(emotionType::sad, 2, 5, 3);
    Emotion& awkward = Put(emotionType::awkward, 2, 4, 3);
    for (int i = 0; i < 3; ++i) {
        sad.emoEffect();
        game.Seconds(0.5f);
    }
    awkward.emoEffect();
    game.Seconds(0.5f);
    EXPECT_EQ(first.health, 9 - 6 - 1);
    EXPECT_EQ(second.health, 9 - 1);
    EXPECT_EQ(happy.health, 9 - 1);
}

// A diagonal neighbour already counts as company, and then there is not even a shake. The second
// one, at (4, 1), has no positive on the tiles around it and takes 3 from both, 9 - 3 = 6,
// although its own health is 2.
TEST_F(Behaviours, LonelinessNextToAPositiveDoesNothingAndFarFromAllShootsThreeAtEach) {
    Emotion& a = Put(emotionType::happy, 9, 0, 0);
    Emotion& b = Put(emotionType::brave, 9, 1, 3);
    Emotion& lonely = Put(emotionType::loneliness, 2, 1, 1);  // diagonal to (0, 0)
    lonely.emoEffect();
    game.Seconds(0.5f);
    EXPECT_FALSE(lonely.isInNoTarget);
    EXPECT_FALSE(lonely.isQ);
    EXPECT_EQ(CountClones("nagHeartBullet"), 0);

    Emotion& far = Put(emotionType::loneliness, 2, 4, 1);
    far.emoEffect();
    game.Seconds(0.5f);
    EXPECT_EQ(a.health, 6);
    EXPECT_EQ(b.health, 6);
}

// The emotion's own gain does not depend on company: 2 to 3 when alone, then 3 to 4 while the
// other goes from 2 to 3.
TEST_F(Behaviours, ExhaustionAloneGivesItselfOneAndOthersOneEach) {
    Emotion& tired = Put(emotionType::exhaustion, 2, 0, 0);
    tired.emoEffect();
    game.Frames(1);
    EXPECT_EQ(tired.health, 3);
    Emotion& other = Put(emotionType::bored, 2, 5, 3);
    tired.emoEffect();
    game.Frames(1);
    EXPECT_EQ(tired.health, 4);
    EXPECT_EQ(other.health, 3);
}

TEST_F(Behaviours, ProudToldToActGrowsByOne) {
    Emotion& proud = Put(emotionType::proud, 2, 0, 0);
    proud.emoEffect();
    game.Frames(1);
    EXPECT_EQ(proud.health, 3);
}

// With (1, 0) taken, the first free neighbour of (2, 1) in tile order is (2, 0). The tile and the
// emotion are linked anew within the hit itself; only the visible position needs time to follow.
TEST_F(Behaviours, AFearEmotionThatSurvivesFleesToTheFirstFreeNeighbourAndLockedItStays) {
    Emotion& fear = Put(emotionType::fear, 5, 2, 1);
    Put(emotionType::bored, 5, 1, 0);
    fear.Hurt(1, false);
    EXPECT_TRUE(TileAt(2, 0).emotion == &fear.entity());
    EXPECT_TRUE(fear.ground == TileAt(2, 0).entity().ref());
    EXPECT_TRUE(TileAt(2, 1).IsFree());
    game.Seconds(0.5f);
    EXPECT_EQ(fear.entity().position(), TileAt(2, 0).entity().position());

    fear.LockEmotion(1);
    fear.Hurt(1, false);
    EXPECT_TRUE(fear.ground == TileAt(2, 0).entity().ref());
    EXPECT_TRUE(fear.isInNoTarget);

    // The lock is lifted so that it cannot be what keeps the emotion in place. The hits add up to
    // 1 + 1 + 3 = 5, its whole health, and a dying emotion does not flee.
    fear.lockTime = 0;
    fear.Hurt(3, false);  // to 0: it dies where it stands
    game.Frames(1);
    EXPECT_TRUE(fear.isDeath);
    EXPECT_TRUE(fear.ground == TileAt(2, 0).entity().ref());
}

TEST_F(Behaviours, AFearEmotionWithNoFreeNeighbourDissipates) {
    for (bool english : {true, false}) {
        // The board is loaded anew for each language, and the language is set after that because
        // its controller is part of the scene.
        SetUp();
        LanguageCtrl::Instance()->isEnglish = english;
        FillTo(24);
        Emotion& fear = *TileAt(0, 0).emotion->Get<Emotion>();
        // The kind is changed in place since a full board has no tile left for Put. The hit of 1
        // would leave 4 health, but with nowhere to flee the emotion loses all of it.
        fear.emoType = emotionType::fear;
        fear.Hurt(1, false);
        EXPECT_EQ(fear.health, 0);
        EXPECT_TRUE(Shows("nagHurtNumber", english ? "DISSIPATE" : "消散"));
        game.Frames(1);
        EXPECT_TRUE(fear.isDeath);
    }
}

// 21 bored emotions and the anxious one leave two of the 24 tiles free. Sound 12 still plays three
// times, so the refused placement is attempted like the others, and it must leave no log entry.
TEST_F(Behaviours, AnAnxiousEmotionOnAFieldOfTwentyTwoPlacesTwoAndTheThirdIsRefusedSilently) {
    FillTo(21);
    Emotion& anxious = Put(emotionType::anxious, 5, 5, 3);
    ASSERT_EQ(listed(), 22);
    Log::Clear();
    anxious.emoEffect();
    game.Seconds(0.45f);
    EXPECT_EQ(listed(), 22);
    game.Seconds(1.5f);
    EXPECT_EQ(listed(), 24);
    EXPECT_EQ(PlayCount(12), 3);
    EXPECT_TRUE(Log::entries().empty());
}

// The emotion moves away within the first frame, while its placements follow one after another:
// two listed after half a second, counting itself, and four in the end.
TEST_F(Behaviours, AnAnxiousEmotionPlacesThreeFlyingFromItAndMovesToItsFirstFreeNeighbour) {
    round().dayNum = 2;
    Emotion& anxious = Put(emotionType::anxious, 5, 0, 0);
    anxious.emoEffect();
    game.Frames(1);
    EXPECT_TRUE(anxious.ground == TileAt(1, 0).entity().ref());
    // The tile it left may already hold one of the emotions it placed, so being free is not
    // required, only that the anxious one is no longer on it.
    EXPECT_TRUE(TileAt(0, 0).IsFree() || TileAt(0, 0).emotion != &anxious.entity());
    game.Seconds(0.5f);
    ASSERT_EQ(listed(), 2);
    Emotion& first = *lists().nagEmoList.back()->Get<Emotion>();
    // The template's health of 1 is raised by the day number, 2, to give 3.
    EXPECT_EQ(first.health, 1 + 2);
    game.Seconds(1);
    EXPECT_EQ(listed(), 4);
}
}  // namespace
