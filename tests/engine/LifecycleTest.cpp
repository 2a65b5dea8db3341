// Awake, OnEnable, Start and Update: when they run, in which order, and for what is made
// during a frame.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
// Runs small scenes whose behaviours write their calls to the journal, then compares the text.
// Loading brings Awake and OnEnable, entity by entity; the next frame brings the outstanding Start
// calls and then the updates. Most tests compare the whole journal, so an extra or repeated call
// fails as surely as a lost one, while Only picks out one entity where others write too.
struct Lifecycle : ::testing::Test {
    TestGame game;
    Journal journal;
};
}  // namespace

TEST_F(Lifecycle, SceneBuildRunsAwakeAfterTheWholeSceneIsMadeThenStartBeforeFirstUpdate) {
    game.Load([&](Scene& s) {
        s.Create("a").Add<Probe>(&journal);
        // A marker between the two creations: had Awake run inside Add, "a Awake" would stand
        // before it.
        journal.push_back("built a");
        s.Create("b").Add<Probe>(&journal);
    });
    EXPECT_EQ(journal, (Journal{"built a", "a Awake", "a OnEnable", "b Awake", "b OnEnable"}));
    journal.clear();
    game.Frames(2);
    EXPECT_EQ(journal, (Journal{"a Start", "b Start", "a Update", "b Update", "a Update", "b Update"}));
}

TEST_F(Lifecycle, InactiveEntityAwakesOnlyWhenActivatedAndThenStarts) {
    Entity* e = nullptr;
    game.Load([&](Scene& s) {
        e = &s.Create("a");
        e->Add<Probe>(&journal);
        // Switched off while the scene is still being built, before Awake is due, so even Awake is
        // held back.
        e->SetActive(false);
    });
    game.Frames(1);
    EXPECT_TRUE(journal.empty());
    e->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a Awake", "a OnEnable"}));
    // Off and on again before any frame: OnDisable and OnEnable repeat, but Awake does not, and
    // the Start still owed runs once.
    e->SetActive(false);
    e->SetActive(true);
    game.Frames(1);
    EXPECT_EQ(journal, (Journal{"a Awake", "a OnEnable", "a OnDisable", "a OnEnable", "a Start", "a Update"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndStopsItsUpdates) {
    Entity *parent = nullptr, *child = nullptr;
    game.Load([&](Scene& s) {
        parent = &s.Create("p");
        child = &s.Create("c", parent);
        child->Add<Probe>(&journal);
    });
    game.Frames(1);
    journal.clear();
    parent->SetActive(false);
    game.Frames(2);
    EXPECT_EQ(journal, (Journal{"c OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set; only the parent keeps it inactive, so it would come back
    // with the parent.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, CloneDuringUpdateAwakesInsideTheCallAndStartsNextFrame) {
    Entity* tpl = nullptr;
    game.Load([&](Scene& s) {
        tpl = &s.CreateTemplate("t");
        tpl->Add<Probe>(&journal);
        auto& spawner = s.Create("spawner").Add<Probe>(&journal);
        // Cloning from inside Update shows that Awake and OnEnable of the copy run before
        // Instantiate returns, as they land between the two notes.
        spawner.onUpdate = [&](Probe& self) {
            self.Note("clone");
            Behaviour::Instantiate(*tpl, Vec3{1, 2, 0});
            self.Note("cloned");
            // Limits the spawner to one clone; otherwise the second frame would make another.
            self.onUpdate = nullptr;
        };
    });
    game.Frames(1);
    EXPECT_EQ(journal, (Journal{"spawner Awake", "spawner OnEnable", "spawner Start", "spawner Update", "spawner clone",
                                "t(Clone) Awake", "t(Clone) OnEnable", "spawner cloned"}));
    journal.clear();
    game.Frames(1);
    // The copy arrived too late for the first frame's Start, so it gets Start and Update together
    // in the second.
    EXPECT_EQ(Only(journal, "t(Clone)"), (Journal{"t(Clone) Start", "t(Clone) Update"}));
    EXPECT_EQ(game.Find("t(Clone)")->position(), (Vec3{1, 2, 0}));
}

TEST_F(Lifecycle, TemplatesNeverRun) {
    // The Probe is given the journal, so an empty journal means that no call came, not that nobody
    // was listening.
    game.Load([&](Scene& s) { s.CreateTemplate("t").Add<Probe>(&journal); });
    game.Frames(3);
    EXPECT_TRUE(journal.empty());
}

namespace {
// Calls are made only to the types that override them; these shapes of override must count.
class OnlyStarts : public Behaviour {
    MW_BEHAVIOUR(OnlyStarts)
public:
    Journal* journal = nullptr;
    void Start() override { journal->push_back(entity().name + " Start"); }
};

class UpdatesPrivately : public Behaviour {
    MW_BEHAVIOUR(UpdatesPrivately)
public:
    Journal* journal = nullptr;

private:
    // Private here but public to call through the base class, as access is checked on the type
    // used for the call. Finding overrides by naming this member from outside would not work.
    void Update() override { journal->push_back(entity().name + " Update"); }
};

class StaysProtectedly : public Behaviour {
    MW_BEHAVIOUR(StaysProtectedly)
public:
    Journal* journal = nullptr;

protected:
    void OnTriggerStay(Entity& other) override { journal->push_back(entity().name + " Stay " + other.name); }
};

// Declares no call of its own; the override sits one class up and must be found there.
class InheritsItsCall : public StaysProtectedly {
    MW_BEHAVIOUR(InheritsItsCall)
};
}  // namespace

TEST_F(Lifecycle, EveryOverrideIsCalledWhereverItIsDeclared) {
    game.Load([&](Scene& s) {
        s.Create("plain").Add<OnlyStarts>().journal = &journal;
        Entity& own = s.Create("own");
        own.Add<UpdatesPrivately>().journal = &journal;
        own.Add<StaysProtectedly>().journal = &journal;
        own.Add<TriggerArea>();
        Entity& inherited = s.Create("inherited");
        inherited.Add<InheritsItsCall>().journal = &journal;
        inherited.Add<TriggerArea>();
    });
    // Stay reports come with fixed steps, so the test runs on until one has passed.
    game.Frames(2);
    game.UntilFixedStep();
    EXPECT_EQ(Only(journal, "plain"), Journal{"plain Start"});
    // At least two, because waiting for the fixed step may add frames.
    EXPECT_GE(Only(journal, "own Update").size(), 2u);
    EXPECT_FALSE(Only(journal, "own Stay inherited").empty());
    // Both areas lie at the origin and stay overlapped, so each step reports to both sides and the
    // counts match.
    EXPECT_EQ(Only(journal, "inherited Stay own").size(), Only(journal, "own Stay inherited").size());
}
