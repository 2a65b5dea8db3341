// The tree: cloning with re-pointed references, finding by path, world transforms,
// re-parenting, activity in the tree.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Components.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
// Builds entity trees and checks what cloning, path lookup, transforms, re-parenting and activity
// make of them. Most tests load a scene, find its entities by path, change the tree and compare
// positions, parents or Refs afterwards. Expected values are worked out by hand, so a change to
// how local values combine with the parent's shows up as a wrong number.
struct Tree : ::testing::Test {
    TestGame game;
    Journal journal;
};
}  // namespace

TEST_F(Tree, CloneRepointsReferencesInsideTheSubtreeAndKeepsOutsideOnes) {
    Entity *tpl = nullptr, *outside = nullptr;
    game.Load([&](Scene& s) {
        outside = &s.Create("outside");
        tpl = &s.CreateTemplate("card");
        Entity& title = s.Create("title", tpl);
        Entity& badge = s.Create("badge", tpl);
        auto& p = tpl->Add<Probe>();
        p.target = title.ref();
        // Mixes the three cases: a child of the template, an entity outside it and the template
        // itself. Only the outside one may stay as it is in the copy.
        p.targets = {badge.ref(), outside->ref(), tpl->ref()};
        // A reference upwards, from child to root, which needs the copy of the root to be known
        // when the child is re-pointed.
        badge.Add<Probe>().target = tpl->ref();
        tpl->Add<Text>().text = "hello";
        tpl->tag = "card";
    });
    Entity& clone = game.scene().Clone(*tpl, {3, 0, 0}, 0, nullptr);
    auto* p = clone.Get<Probe>();
    EXPECT_EQ(clone.name, "card(Clone)");
    EXPECT_EQ(clone.tag, "card");
    EXPECT_EQ(clone.Get<Text>()->text, "hello");
    // Children keep their order of creation, so 0 is the title and 1 the badge.
    EXPECT_EQ(p->target.Get(), clone.GetChild(0));
    EXPECT_EQ(p->targets[0].Get(), clone.GetChild(1));
    EXPECT_EQ(p->targets[1].Get(), outside);
    EXPECT_EQ(p->targets[2].Get(), &clone);
    EXPECT_EQ(clone.GetChild(1)->Get<Probe>()->target.Get(), &clone);
    EXPECT_EQ(tpl->Get<Probe>()->target.Get(), tpl->GetChild(0));  // the original keeps its own
    EXPECT_FALSE(clone.isTemplate());
}

TEST_F(Tree, CloneOfAnEntityUnderItselfCopiesItOnce) {
    game.Load([&](Scene& s) { s.Create("a").Add<Probe>(); });
    Entity& a = *game.Find("a");
    // The copy becomes a child of the entity being copied. If copying walked the live list of
    // children, it would meet its own result and copy that as well.
    Behaviour::Instantiate(a, &a);
    EXPECT_EQ(a.childCount(), 1);
    EXPECT_EQ(a.GetChild(0)->childCount(), 0);
}

TEST_F(Tree, FindByPathWithSiblingSuffixAndPathOfRoundTrips) {
    game.Load([&](Scene& s) {
        Entity& canvas = s.Create("Canvas");
        Entity& ops = s.Create("操作", &canvas);
        s.Create("卡牌", &ops);
        s.Create("卡牌", &ops).tag = "second";
        // Begins with the same characters as its siblings, so a lookup that matched only the start
        // of a name would count it as a third.
        s.Create("卡牌位置", &ops);
    });
    Scene& s = game.scene();
    Entity* second = s.Find("Canvas/操作/卡牌#2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->tag, "second");
    // The suffix counts siblings of the same name from 1 and is written from the second on; the
    // first keeps its plain name, as the next check shows.
    EXPECT_EQ(s.PathOf(*second), "Canvas/操作/卡牌#2");
    EXPECT_EQ(s.PathOf(*s.Find("Canvas/操作/卡牌")), "Canvas/操作/卡牌");
    EXPECT_EQ(s.Find("Canvas/操作/卡牌#3"), nullptr);
    EXPECT_EQ(s.Find("Canvas/nothing"), nullptr);
    // A path given to an entity starts at its children, not at the roots.
    EXPECT_EQ(s.Find("Canvas")->Find("操作/卡牌位置"), s.Find("Canvas/操作/卡牌位置"));
}

TEST_F(Tree, WorldTransformComposesPositionRotationAndScale) {
    game.Load([](Scene& s) {
        Entity& parent = s.Create("parent");
        parent.localPosition = {1, 1, 0};
        parent.localRotation = 90;
        parent.localScale = {2, 2, 1};
        s.Create("child", &parent).localPosition = {1, 0, 0};
    });
    Entity& child = *game.Find("parent/child");
    // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 1),
    // giving (1, 3).
    EXPECT_NEAR(child.position().x, 1, 1e-5);
    EXPECT_NEAR(child.position().y, 3, 1e-5);
    EXPECT_FLOAT_EQ(child.rotation(), 90);
    EXPECT_EQ(child.lossyScale(), (Vec3{2, 2, 1}));
    child.SetPosition({-1, 1, 0});
    // The reverse way: (-1, 1) minus (1, 1) is (-2, 0), turned back it is (0, 2), and halved (0,
    // 1).
    EXPECT_NEAR(child.localPosition.y, 1, 1e-5);
    const Vec2 back = child.WorldToLocal(child.LocalToWorld({0.3f, -0.2f}));
    EXPECT_NEAR(back.x, 0.3f, 1e-5);
    EXPECT_NEAR(back.y, -0.2f, 1e-5);
}

TEST_F(Tree, ReparentingKeepsTheWorldWhenAskedAndNeverMakesACycle) {
    game.Load([](Scene& s) {
        Entity& a = s.Create("a");
        a.localPosition = {5, 0, 0};
        a.localScale = {2, 2, 2};
        s.Create("b").localPosition = {1, 1, 0};
    });
    Entity &a = *game.Find("a"), &b = *game.Find("b");
    // With true, the world transform is kept: under a parent at (5, 0) scaled by 2, b needs a
    // local position of (-2, 0.5) and a scale of 0.5.
    b.SetParent(&a, true);
    EXPECT_NEAR(b.position().x, 1, 1e-5);
    EXPECT_NEAR(b.lossyScale().x, 1, 1e-5);
    EXPECT_EQ(game.Find("a/b"), &b);
    // b is already below a, so this would close a loop. The call is refused with a log line, and a
    // remains a root.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(game.Logged("SetParent: a cannot become a child of its own subtree"));
    b.SetParent(nullptr);
    b.SetSiblingIndex(0);
    EXPECT_EQ(game.scene().roots().front(), &b);
}

TEST_F(Tree, FindInstanceFindsAgainAfterTheCachedOneIsDestroyed) {
    game.Load([](Scene& s) { s.Create("one").Add<Probe>(); });
    Ref<Probe> cache;
    EXPECT_EQ(&FindInstance(cache)->entity(), game.Find("one"));
    Behaviour::Destroy(game.Find("one"));
    // Made before the frame ends, while "one" still exists. Once the frame has removed "one" the
    // cached Ref is empty, and the search has to run again to find this Probe.
    game.scene().Create("two").Add<Probe>();
    game.Frames(1);
    EXPECT_EQ(&FindInstance(cache)->entity(), game.Find("two"));
}

TEST_F(Tree, ActivityInTheTreeIsAskedAgainAfterEveryFlagOrParentChange) {
    game.Load([](Scene& s) {
        Entity& top = s.Create("top");
        s.Create("leaf", &s.Create("mid", &top));
        s.Create("off").SetActive(false);
    });
    Entity &top = *game.Find("top"), &mid = *game.Find("top/mid"), &leaf = *game.Find("top/mid/leaf"),
           &off = *game.Find("off");
    // Each step asks first, so an answer kept from before the change would show.
    const struct {
        const char* change;
        std::function<void()> make;
        // The answer expected after the step. Before it the opposite must hold, so each step has
        // to flip the leaf and the steps only work in this order.
        bool leafActive;
    } steps[] = {
        {"the grandparent goes off", [&] { top.SetActive(false); }, false},
        {"it comes back", [&] { top.SetActive(true); }, true},
        {"the parent moves under an inactive root", [&] { mid.SetParent(&off); }, false},
        {"that root comes on", [&] { off.SetActive(true); }, true},
        {"the leaf itself goes off", [&] { leaf.SetActive(false); }, false},
        {"it comes back and its parent goes to the root", [&] { leaf.SetActive(true), mid.SetParent(nullptr); }, true},
    };
    for (const auto& step : steps) {
        // Also makes the engine work out an answer before the change, which a stale cache would
        // then repeat.
        EXPECT_EQ(leaf.activeInHierarchy(), !step.leafActive) << "before: " << step.change;
        step.make();
        EXPECT_EQ(leaf.activeInHierarchy(), step.leafActive) << step.change;
    }
    leaf.SetActive(false);
    // The copy takes over the leaf's own inactive flag, so it stays off although top is active;
    // switching on that one flag is enough.
    Entity& copy = game.scene().Clone(leaf, &top);
    EXPECT_FALSE(copy.activeInHierarchy()) << "a copy of an inactive entity";
    copy.SetActive(true);
    EXPECT_TRUE(copy.activeInHierarchy());
}
