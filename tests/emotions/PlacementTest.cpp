// Placing on random free tiles: the limit of listed emotions apart from the free-tile rule,
// the flight from the desk, the arrival, and a tile freed only when its dead emotion is gone.
#include "platform/Log.h"
#include "platform/Scene.h"
#include "tests/emotions/Board.h"
#include "脚本/excited.h"

namespace {
using Placement = Board;

// The limit of 24 listed emotions is checked apart from the tiles: one tile is free here, yet the
// random placement, the desk's and an emotion's own all do nothing. They also stay silent, unlike
// the case of a full board in the next test.
TEST_F(Placement, TwentyFourListedEmotionsWithFreeTilesPlaceNothingAndLogNothing) {
    FillTo(24);
    // A burst emotion leaves its tile at once but stays listed until it is destroyed.
    Emotion& burst = *TileAt(0, 0).emotion->Get<Emotion>();
    // Turning a placed unit into this kind and calling its effect gives the state needed: its tile
    // is free while its list entry remains.
    burst.emoType = emotionType::excited;
    burst.emoEffect();
    game.Frames(1);
    ASSERT_EQ(freeTiles(), 1);
    ASSERT_EQ(listed(), 24);
    // Drops what the set-up may have logged, so the final check covers the three placements alone.
    Log::Clear();

    EXPECT_FALSE(round().RandomInsEmotion(Template(emotionType::happy).ref()));
    round().InsEmo(Template(emotionType::bored).ref());
    TileAt(5, 3).emotion->Get<Emotion>()->InsEmo(Template(emotionType::sad).ref());
    game.Frames(1);

    EXPECT_EQ(freeTiles(), 1);
    EXPECT_EQ(listed(), 24);
    EXPECT_TRUE(Log::entries().empty());
}

TEST_F(Placement, EveryTileTakenWithFewerListedLogsFullAndTheDeadOnesTileFreesOneSecondLater) {
    FillTo(24);
    Emotion& dying = *TileAt(2, 1).emotion->Get<Emotion>();
    // Death is noticed in the next frame: the emotion leaves its list at once, making 23, but
    // holds its tile for about a second more.
    dying.health = 0;
    game.Frames(1);
    ASSERT_EQ(listed(), 23);
    ASSERT_TRUE(dying.isDeath);

    EXPECT_FALSE(round().RandomInsEmotion(Template(emotionType::happy).ref()));
    EXPECT_TRUE(game.Logged("地块已满！"));
    EXPECT_EQ(listed(), 23);

    game.Seconds(0.9f);
    EXPECT_FALSE(TileAt(2, 1).IsFree());
    game.Seconds(0.15f);
    EXPECT_TRUE(TileAt(2, 1).IsFree());
    // Just one tile is free, so the random draw has to pick it.
    Ref<Entity> placed = round().RandomInsEmotion(Template(emotionType::happy).ref());
    ASSERT_TRUE(placed);
    EXPECT_TRUE(TileAt(2, 1).emotion == placed);
}

TEST_F(Placement, InsEmoFliesFromTheDeskWithTwoHealthPerDayAfterMondayAndActsFirst) {
    Put(emotionType::sad, 3, 0, 0);
    round().dayNum = 3;
    Template(emotionType::bored).Get<Emotion>()->health = 5;
    round().InsEmo(Template(emotionType::bored).ref());
    ASSERT_EQ(lists().nagEmoList.size(), 2u);
    Emotion& arrived = *lists().nagEmoList.back()->Get<Emotion>();
    // Health is the template's 5 plus 2 for each day after the first: 5 + 2 * (3 - 1) = 9.
    EXPECT_EQ(arrived.health, 9);
    // The tile is taken as soon as the flight starts, so no other placement can choose it
    // meanwhile.
    EXPECT_TRUE(arrived.ground->Get<Ground>()->emotion == &arrived.entity());

    game.Frames(1);
    EXPECT_GT(arrived.entity().position().x, 4.f);  // still near the desk at (6, 1.5)
    EXPECT_LT(arrived.entity().localScale.x, 0.2f);
    game.Seconds(0.5f);
    EXPECT_EQ(arrived.entity().position(), arrived.ground->position());
    EXPECT_EQ(PlayCount(2), 0);  // no arrival sound of its own
    EXPECT_EQ(CountClones("emoParticle"), 0);
}

TEST_F(Placement, RandomInsEmotionArrivesFirstInItsListWithShakeSoundParticleAndAddBuff) {
    Put(emotionType::happy, 3, 0, 0);
    player().haveAddBuff = true;
    Vec3 camera = game.scene().mainCamera()->position();
    Ref<Entity> placed = round().RandomInsEmotion(Template(emotionType::brave).ref());
    ASSERT_TRUE(placed);
    // The front of the list, where the desk's placement uses the back. The enemy phase walks from
    // the back, so this one acts last of its list.
    EXPECT_TRUE(lists().posEmoList.front() == placed);
    EXPECT_EQ(PlayCount(2), 1);
    EXPECT_EQ(CountClones("emoParticle"), 1);
    game.Frames(1);
    EXPECT_NE(game.scene().mainCamera()->position(), camera);

    Emotion& emotion = *placed->Get<Emotion>();
    // About 0.47 s after placing the unit is still in flight and has its template's health; the
    // buff's 2 are added on arrival, before 0.57 s.
    game.Seconds(0.45f);
    EXPECT_EQ(emotion.health, 1);
    game.Seconds(0.1f);
    EXPECT_EQ(emotion.health, 3);
    EXPECT_TRUE(Shows("addNumber", "+2"));
    game.Seconds(1);
    EXPECT_EQ(CountClones("emoParticle"), 0);
}

TEST_F(Placement, TheFreeTileDrawIsUniformOverTheFreeTiles) {
    FillTo(21);
    std::vector<int> hits(Board::kColumns * Board::kRows, 0);
    for (int i = 0; i < 3000; ++i) {
        // Drawing does not occupy the tile, so the same three stay free for all 3000 draws.
        Ground* tile = grid().DrawFreeTile();
        ASSERT_TRUE(tile && tile->IsFree());
        ++hits[tile->groundPos.y * Board::kColumns + tile->groundPos.x];
    }
    // Three free tiles share 3000 draws, 1000 for each. The standard deviation is about 26, so a
    // fair draw stays well within 120. Indices 21 to 23 are free because FillTo fills row by row.
    for (int i = 21; i < 24; ++i) EXPECT_NEAR(hits[i], 1000, 120);
}
}  // namespace

namespace {
// One pulse to try: which of the two routines runs, and how long one way takes. The name labels
// the test and the failure output.
struct PulseCase {
    const char* name;
    bool fast;
    float leg;  ///< seconds out; the wait and the way back take as long
};

class Pulse : public Board, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(Pulse, GoesOutToItsScaleAndStraightBackToOne) {
    const PulseCase& c = GetParam();
    Entity& obj = game.scene().Create("desk");
    const float out = c.fast ? 0.9f : 2;
    round().StartSequence(c.fast ? round().ScaleChangeObjFast(obj.ref(), out) : round().ScaleChangeObj(obj.ref(), out));
    // Just short of the turning point, where the scale must be within 5% of the way: 0.05 for the
    // pulse to 2, 0.005 for the one to 0.9.
    game.Seconds(c.leg - 0.02f);
    EXPECT_NEAR(obj.localScale.x, out, std::abs(out - 1) * 0.05f);
    // Now halfway back, so the scale is at neither end. The whole pulse takes two legs: 0.4 s for
    // the slow one, 0.3 s for the fast one.
    game.Seconds(c.leg / 2);
    EXPECT_NE(obj.localScale.x, out);
    EXPECT_NE(obj.localScale.x, 1);
    game.Seconds(c.leg / 2 + 0.02f);
    EXPECT_EQ(obj.localScale, Vec3::One());
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, Pulse,
                         ::testing::Values(PulseCase{"lockMarker", false, 0.2f}, PulseCase{"desk", true, 0.15f}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
