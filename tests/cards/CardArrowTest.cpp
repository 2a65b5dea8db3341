// The targeting arrow: the curve of nodes from the aimed card to the input position.
#include "tests/cards/CardTable.h"

namespace {
class ArrowTest : public CardTable {
protected:
    void SetUp() override { Build(); }
    /// Puts the arrow's start at `from`, the input at `to`, and lays the curve out.
    void Aim(Vec2 from, Vec2 to) {
        arrow->entity().SetPosition({from.x, from.y, 0});
        game.Move(to.x, to.y);
        game.Frames(1);
    }
    Entity& Node(int i) { return *arrow->arrowNodes[i]; }
    int Count() { return static_cast<int>(arrow->arrowNodes.size()); }
};

TEST_F(ArrowTest, NodesShrinkTowardTheCard) {
    arrow->scaleFactor = 2;
    Aim({0, -3}, {1, 2});
    ASSERT_EQ(Count(), 11);
    EXPECT_NEAR(Node(0).localScale.x, 0.7f * 2, 1e-5f);
    EXPECT_NEAR(Node(0).localScale.y, 0.7f * 2, 1e-5f);
    EXPECT_NEAR(Node(0).localScale.z, 1, 1e-5f);
    EXPECT_NEAR(Node(10).localScale.x, 2, 1e-5f);
    EXPECT_NEAR(Node(5).localScale.x, 2 * 0.85f, 1e-5f);
}

TEST_F(ArrowTest, CurveRunsFromTheArrowToTheInput) {
    Aim({0, -3}, {2, 1});
    EXPECT_NEAR(Node(0).position().x, 0, 1e-4f);
    EXPECT_NEAR(Node(0).position().y, -3, 1e-4f);
    EXPECT_NEAR(Node(10).position().x, 2, 1e-4f);
    EXPECT_NEAR(Node(10).position().y, 1, 1e-4f);
    // It leaves leaning left and bows left of the straight line.
    EXPECT_LT(Node(2).position().x, 0);
    EXPECT_GT(Node(0).rotation(), 0);
    // P2 sits at the target's height: the head arrives moving nearly sideways.
    EXPECT_NEAR(Node(10).rotation(), -90, 15);
    EXPECT_EQ(Node(0).rotation(), Node(1).rotation());
}

TEST_F(ArrowTest, StraightAboveEveryNodePointsUp) {
    Aim({1, -3}, {1, 2});
    for (int i = 0; i < Count(); ++i) {
        EXPECT_NEAR(Node(i).rotation(), 0, 1e-3f) << i;
        EXPECT_NEAR(Node(i).position().x, 1, 1e-4f) << i;
    }
}

TEST_F(ArrowTest, TheArrowStartsAboveTheCardItFollows) {
    Entity& card = scene->Create("aimed card");
    card.localPosition = {-1, -4};
    arrow->follow = card.ref();
    game.Move(0, 0);
    game.Frames(1);
    EXPECT_NEAR(arrow->entity().position().x, card.position().x, 1e-4f);
    EXPECT_NEAR(arrow->entity().position().y, card.position().y + 1.8f, 1e-4f);
    game.Frames(1);
    EXPECT_NEAR(Node(0).position().y, arrow->entity().position().y, 1e-4f);
}
}  // namespace
