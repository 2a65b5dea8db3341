// Destruction: deferred to the end of the frame or to a delay of game time; Refs read empty
// exactly then; children, OnDestroy and a second request.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
// Asks for destruction at once or after a delay and checks, frame by frame, when Refs to the
// victims turn empty. SetUp builds a parent with one child, each with a Probe writing to the same
// journal, then runs a frame and clears the journal, so that only later calls are on record. Refs
// are taken before the request, because the raw parent and child pointers cannot tell whether
// their entity still exists.
struct Destruction : ::testing::Test {
    TestGame game;
    Journal journal;
    Entity* parent = nullptr;
    Entity* child = nullptr;
    void SetUp() override {
        game.Load([&](Scene& s) {
            parent = &s.Create("p");
            parent->Add<Probe>(&journal);
            child = &s.Create("c", parent);
            child->Add<Probe>(&journal);
        });
        game.Frames(1);
        journal.clear();
    }
};
}  // namespace

TEST_F(Destruction, TakesEffectAtTheEndOfTheFrameWithChildrenAndOnDestroy) {
    Ref<Entity> p = parent->ref(), c = child->ref();
    Ref<Probe> probe(child->Get<Probe>());
    parent->Get<Probe>()->onUpdate = [&](Probe& self) {
        Behaviour::Destroy(&self.entity());
        Behaviour::Destroy(&self.entity());  // twice is harmless
        EXPECT_TRUE(p);
        EXPECT_TRUE(self.entity().isDestroying());
    };
    game.Frames(1);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_EQ(game.Find("p"), nullptr);
    EXPECT_EQ(Only(journal, "p On"), (Journal{"p OnDisable", "p OnDestroy"}));
    EXPECT_EQ(Only(journal, "c On"), (Journal{"c OnDisable", "c OnDestroy"}));
    game.Frames(1);
}

TEST_F(Destruction, DelayedDestructionFallsDueExactlyOnGameTime) {
    Ref<Entity> c = child->ref();
    Behaviour::Destroy(child, 0.5f);
    // 29 / 60 is about 0.483 s, still short of the 0.5 s delay.
    game.Frames(29);
    EXPECT_TRUE(c);
    game.Frames(1);  // 30 frames of 1/60 s
    EXPECT_FALSE(c);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(Destruction, DelayedDestructionWaitsWhileTimeIsStopped) {
    Ref<Entity> c = child->ref();
    Behaviour::Destroy(child, 0.1f);
    Time::SetTimeScale(0);
    // At normal speed 20 frames would be 0.33 s, well past the 0.1 s delay, so only the stopped
    // clock keeps the child.
    game.Frames(20);
    EXPECT_TRUE(c);
    Time::SetTimeScale(1);
    game.Frames(6);
    EXPECT_FALSE(c);
}

TEST_F(Destruction, ASlotReusedByANewEntityDoesNotReviveAnOldRef) {
    Ref<Entity> old = child->ref();
    Behaviour::Destroy(child);
    game.Frames(1);
    // Made after the frame that removed the child, so it may take over the old slot; the ids must
    // differ even then.
    Entity& fresh = game.scene().Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_NE(old.id(), fresh.id());
}
