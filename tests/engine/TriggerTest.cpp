// Trigger areas: enter, stay and leave reported to both sides at fixed steps; nothing after
// an area is switched off; boxes turned and scaled in world space; many areas stay cheap;
// an area that stands still is placed anew when what places it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/Components.h"
#include "platform/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
// Moves areas about, runs frames until a fixed step has tested them, and compares the Enter, Stay
// and Exit lines that the probes write to a shared journal. In the fixture the button is a box at
// the origin and the pointer a small circle that MoveTo carries about; the button is made first,
// so its line leads when the two meet. A contact is remembered from step to step, so the moves in
// a test build on one another: the same place gives Enter the first time and Stay the next.
struct Triggers : ::testing::Test {
    TestGame game;
    Journal journal;
    Entity* pointer = nullptr;
    Entity* button = nullptr;
    void SetUp() override {
        game.Load([&](Scene& s) {
            button = &s.Create("button");
            // The size is the full width and height, so the box reaches from -1 to 1 in x and from
            // -0.5 to 0.5 in y.
            button->Add<TriggerArea>().size = {2, 1};
            button->Add<Probe>(&journal);
            pointer = &s.Create("pointer");
            auto& area = pointer->Add<TriggerArea>();
            area.shape = TriggerShape::Circle;
            area.radius = 0.1f;
            pointer->Add<Probe>(&journal);
            pointer->localPosition = {5, 5, 0};
        });
    }
    /// Moves the pointer and runs until a fixed step has seen it; returns the reports.
    Journal MoveTo(float x, float y) {
        journal.clear();
        pointer->localPosition = {x, y, 0};
        // A second holds 60 frames but 50 fixed steps, so a single frame may bring no step. Lines
        // about other callbacks, such as Update, are dropped below.
        game.UntilFixedStep();
        Journal reports;
        for (auto& line : journal)
            if (line.find("Enter") != std::string::npos || line.find("Stay") != std::string::npos ||
                line.find("Exit") != std::string::npos)
                reports.push_back(line);
        return reports;
    }
};
}  // namespace

TEST_F(Triggers, EnterStayAndLeaveGoToBothSidesInOrder) {
    EXPECT_EQ(MoveTo(0.9f, 0), (Journal{"button Enter pointer", "pointer Enter button"}));
    EXPECT_EQ(MoveTo(-0.9f, 0.4f), (Journal{"button Stay pointer", "pointer Stay button"}));
    // The circle's lowest point is at 0.7 - 0.1 = 0.6, above the box's top at 0.5.
    EXPECT_EQ(MoveTo(0, 0.7f), (Journal{"button Exit pointer", "pointer Exit button"}));
    EXPECT_EQ(MoveTo(3, 3), Journal{});
}

TEST_F(Triggers, SwitchedOffAreasAndInactiveEntitiesReportNothingFurther) {
    struct Case {
        const char* name;
        std::function<void(Triggers&)> off, on;
    };
    const Case cases[] = {
        {"area disabled", [](Triggers& t) { t.button->Get<TriggerArea>()->enabled = false; },
         [](Triggers& t) { t.button->Get<TriggerArea>()->enabled = true; }},
        {"entity inactive", [](Triggers& t) { t.pointer->SetActive(false); },
         [](Triggers& t) { t.pointer->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(3, 3);
        EXPECT_EQ(MoveTo(0, 0).size(), 2u);
        c.off(*this);
        EXPECT_EQ(MoveTo(0, 0), Journal{});
        EXPECT_EQ(MoveTo(3, 3), Journal{});  // no leave either
        c.on(*this);
        // Enter and not Stay: switching off dropped the contact without a report, so nothing of it
        // is left when the area returns.
        EXPECT_EQ(MoveTo(0, 0), (Journal{"button Enter pointer", "pointer Enter button"}));
    }
}

TEST_F(Triggers, DestroyedEntityReportsNoLeave) {
    MoveTo(0, 0);
    Behaviour::Destroy(button);
    // The destruction takes effect at the end of this frame. After it the pointer, though still
    // alive, is told of no leave either.
    game.Frames(1);
    EXPECT_EQ(MoveTo(0, 0), Journal{});
}

TEST_F(Triggers, BoxesAreTurnedAndScaledInWorldSpace) {
    button->localRotation = 90;  // now 1 wide and 2 high
    EXPECT_EQ(MoveTo(0, 0.9f).size(), 2u);
    EXPECT_EQ(MoveTo(0.9f, 0), (Journal{"button Exit pointer", "pointer Exit button"}));
    button->localScale = {2, 2, 1};  // 2 wide and 4 high
    // The turned box, doubled, reaches to 1 in x and 2 in y, which takes in 0.9 and 1.8.
    EXPECT_EQ(MoveTo(0.9f, 1.8f), (Journal{"button Enter pointer", "pointer Enter button"}));
}

TEST_F(Triggers, AnAreaScaledToNothingLeavesAndTouchesNotEvenItsCentre) {
    MoveTo(0, 0);
    button->localScale = {0, 0, 0};
    // A box of no size touches nothing, even with the pointer's centre right on it. Unlike
    // switching off, this ends the contact with an ordinary Exit.
    EXPECT_EQ(MoveTo(0, 0), (Journal{"button Exit pointer", "pointer Exit button"}));
    EXPECT_EQ(MoveTo(0, 0.01f), Journal{});
    button->localScale = {1, 1, 1};
    EXPECT_EQ(MoveTo(0, 0), (Journal{"button Enter pointer", "pointer Enter button"}));
}

TEST_F(Triggers, ReportsWaitForAFixedStep) {
    pointer->localPosition = {0, 0, 0};
    Time::SetTimeScale(0);
    // At scale 0 game time stands still and no fixed step comes, so the overlap goes unnoticed for
    // all 10 frames.
    game.Frames(10);
    EXPECT_EQ(Only(journal, "button Enter"), Journal{});
    Time::SetTimeScale(1);
    game.UntilFixedStep();
    EXPECT_EQ(Only(journal, "button Enter"), Journal{"button Enter pointer"});
}

TEST(TriggerCount, TwoHundredAreasOverlapOnlyWhereTheyTouch) {
    TestGame game;
    Journal journal;
    game.Load([&](Scene& s) {
        for (int i = 0; i < 200; ++i) {
            Entity& e = s.Create(std::string("a").append(std::to_string(i)));
            e.localPosition = {static_cast<float>(i) * 0.9f, 0, 0};  // each touches its neighbours
            e.Add<TriggerArea>();
            e.Add<Probe>(&journal);
        }
    });
    game.UntilFixedStep();
    EXPECT_EQ(Only(journal, "a0 Enter"), Journal{"a0 Enter a1"});
    EXPECT_EQ(Only(journal, "a100 Enter").size(), 2u);
    int enters = 0;
    for (auto& line : journal) enters += line.find("Enter") != std::string::npos;
    // 200 areas in a row make 199 touching pairs, each reported to both sides. The area after next
    // is 1.8 away and must not count.
    EXPECT_EQ(enters, 2 * 199);
}

TEST_F(Triggers, AreasThatJoinAfterTheStartReportLikeTheFirstOnes) {
    struct Case {
        const char* name;
        // Brings in the entity late in its own way and returns it before a fixed step has seen its
        // area switched on.
        std::function<Entity&(Triggers&)> join;
    };
    auto probed = [](Triggers& t, Entity& e) -> Entity& {
        e.Add<Probe>(&t.journal);
        return e;
    };
    const Case cases[] = {
        {"entity made later",
         [&](Triggers& t) -> Entity& {
             Entity& e = probed(t, t.game.scene().Create("late"));
             e.Add<TriggerArea>();
             return e;
         }},
        {"area added to a running entity",
         [&](Triggers& t) -> Entity& {
             Entity& e = probed(t, t.game.scene().Create("late"));
             // Lets the entity run without an area first, so that the area joins on its own.
             t.game.Frames(2);
             e.Add<TriggerArea>();
             return e;
         }},
        {"clone",
         [](Triggers& t) -> Entity& {
             Entity& e = t.game.scene().Clone(*t.button, {0, 0, 0}, 0, nullptr);
             // The clone brings the button's area and probe with it; only the name has to differ
             // for the lines expected below.
             e.name = "late";
             return e;
         }},
        {"entity switched on",
         [&](Triggers& t) -> Entity& {
             Entity& e = probed(t, t.game.scene().Create("late"));
             e.Add<TriggerArea>();
             e.SetActive(false);
             t.game.Frames(2);
             e.SetActive(true);
             return e;
         }},
        {"child of an entity switched on",
         [&](Triggers& t) -> Entity& {
             Entity& holder = t.game.scene().Create("holder");
             holder.SetActive(false);
             Entity& e = probed(t, t.game.scene().Create("late", &holder));
             e.Add<TriggerArea>();
             t.game.Frames(2);
             holder.SetActive(true);
             return e;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(5, -3);
        Entity& late = c.join(*this);
        // Put in place before the next step; otherwise it would meet the button at the origin.
        late.localPosition = {5, -3, 0};
        EXPECT_EQ(MoveTo(5, -3), (Journal{"pointer Enter late", "late Enter pointer"}));
        EXPECT_EQ(MoveTo(5, -1.5f), (Journal{"pointer Exit late", "late Exit pointer"}));
        Behaviour::Destroy(&late);
        game.Frames(1);
    }
}

TEST_F(Triggers, ANewcomerWhereADestroyedEntityStoodEntersAfresh) {
    Entity* first = &game.scene().Create("first");
    first->localPosition = {0, 3, 0};
    first->Add<TriggerArea>();
    first->Add<Probe>(&journal);
    EXPECT_EQ(MoveTo(0, 3).size(), 2u);
    // Each newcomer may take the slot the last one left; it must never inherit its contact.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Behaviour::Destroy(first);
        game.Frames(1);
        first = &game.scene().Create("first");
        first->localPosition = {0, 3, 0};
        first->Add<TriggerArea>();
        first->Add<Probe>(&journal);
        // Same place, same name and a pointer that has not moved: a contact kept from the
        // destroyed entity would show up as Stay.
        EXPECT_EQ(MoveTo(0, 3), (Journal{"pointer Enter first", "first Enter pointer"}));
    }
}

TEST_F(Triggers, EachAreaOfAnEntityHasItsOwnContact) {
    auto& second = button->Add<TriggerArea>();
    second.size = {1, 1};
    second.offset = {2, 0};  // covers x from 1.5 to 2.5; the first covers -1 to 1
    EXPECT_EQ(MoveTo(0.95f, 0), (Journal{"button Enter pointer", "pointer Enter button"}));
    // The circle covers 1.45 to 1.65, past the first area's edge at 1 and touching the second.
    // Contacts belong to areas, so the same two entities report an Exit and an Enter in one step,
    // not a Stay.
    EXPECT_EQ(MoveTo(1.55f, 0),
              (Journal{"button Exit pointer", "pointer Exit button", "button Enter pointer", "pointer Enter button"}));
    EXPECT_EQ(MoveTo(1.6f, 0), (Journal{"button Stay pointer", "pointer Stay button"}));
    second.enabled = false;
    EXPECT_EQ(MoveTo(1.6f, 0), Journal{});
}

TEST(TriggerCount, AreasThatChangePlacesBetweenStepsTouchTheirNewNeighboursOnly) {
    // Slot i of the row lies at x = 0.9 i, so areas touch exactly the areas in the next slots.
    constexpr int count = 20;
    TestGame game;
    Journal journal;
    std::vector<Entity*> areas;
    game.Load([&](Scene& s) {
        for (int i = 0; i < count; ++i) {
            Entity& e = s.Create(std::string("a").append(std::to_string(i)));
            e.Add<TriggerArea>();
            e.Add<Probe>(&journal);
            areas.push_back(&e);
        }
    });
    auto place = [&](auto slotOf) {
        for (int i = 0; i < count; ++i) areas[static_cast<std::size_t>(i)]->localPosition = {0.9f * slotOf(i), 0, 0};
    };
    auto reports = [&](const char* what) {
        int n = 0;
        for (auto& line : journal) n += line.find(what) != std::string::npos;
        return n;
    };
    // Done before the first step: the areas are all made at the origin, where 20 of them would
    // form 190 touching pairs.
    place([](int i) { return static_cast<float>(i); });
    game.UntilFixedStep();
    struct Case {
        const char* name;
        float (*slotOf)(int);
        int enters, exits, stays;  // reports, two per pair
    };
    constexpr int pairs = count - 1;
    // 7 and 20 share no factor, so i * 7 % count fills each slot once. Neighbours are then areas
    // whose numbers differ by 3 or 17, such as 0 and 3 in slots 0 and 1, so no old pair survives.
    // Area 0 at 10.5 leaves its one neighbour, area 1, and gains areas 10 and 11, so 18 of the 19
    // pairs stay.
    const Case cases[] = {
        {"row reversed: the same neighbours", [](int i) { return static_cast<float>(count - 1 - i); }, 0, 0, 2 * pairs},
        {"row shuffled: every pair new", [](int i) { return static_cast<float>(i * 7 % count); }, 2 * pairs, 2 * pairs,
         0},
        {"back in order", [](int i) { return static_cast<float>(i); }, 2 * pairs, 2 * pairs, 0},
        // The others stand still: only the moved area's pairs change.
        {"the first between slots 10 and 11", [](int i) { return i == 0 ? 10.5f : static_cast<float>(i); }, 2 * 2,
         2 * 1, 2 * (pairs - 1)},
        {"and back", [](int i) { return static_cast<float>(i); }, 2 * 1, 2 * 2, 2 * (pairs - 1)},
    };
    // Each case is judged against the layout the one before it left, so their order matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        place(c.slotOf);
        game.UntilFixedStep();
        EXPECT_EQ(reports("Enter"), c.enters);
        EXPECT_EQ(reports("Exit"), c.exits);
        EXPECT_EQ(reports("Stay"), c.stays);
    }
}

TEST(TriggerCount, AnAreaSwitchedOffAsAnotherSwitchesOnKeepsEveryContactWithItsOwnPair) {
    // Off goes the first area in tree order and on comes the last: as many areas as before,
    // but each of the rest sits one place earlier.
    TestGame game;
    Journal journal;
    std::vector<TriggerArea*> areas;
    game.Load([&](Scene& s) {
        const float xs[] = {-5, 0, 0.9f, 5};
        for (int i = 0; i < 4; ++i) {
            Entity& e = s.Create(std::string("a").append(std::to_string(i)));
            e.localPosition = {xs[i], 0, 0};
            areas.push_back(&e.Add<TriggerArea>());
            e.Add<Probe>(&journal);
        }
    });
    // The first step sees a0, a1 and a2, the second a1, a2 and a3, so the touching pair moves from
    // places 1 and 2 to places 0 and 1.
    areas[3]->enabled = false;
    game.UntilFixedStep();
    EXPECT_EQ(Only(journal, "a1 Enter"), Journal{"a1 Enter a2"});
    journal.clear();
    areas[0]->enabled = false;
    areas[3]->enabled = true;
    game.UntilFixedStep();
    Journal reports;
    for (auto& line : journal)
        if (line.find(" Enter ") != std::string::npos || line.find(" Stay ") != std::string::npos ||
            line.find(" Exit ") != std::string::npos)
            reports.push_back(line);
    // A contact remembered by place instead of by area would turn up here as an Enter or an Exit.
    EXPECT_EQ(reports, (Journal{"a1 Stay a2", "a2 Stay a1"}));
}

namespace {
class FixedStepHook : public Behaviour {
    MW_BEHAVIOUR(FixedStepHook)
public:
    std::function<void()> once;
    void FixedUpdate() override {
        // The function is taken out before it runs, so once is already empty during the call and
        // later steps do nothing unless it is set anew.
        if (once) std::exchange(once, nullptr)();
    }
};
}  // namespace

TEST_F(Triggers, AnAreaMadeInFixedUpdateIsTestedInThatSameStep) {
    // Runs inside the step, before the areas are tested, and leaves the newcomer at the origin, on
    // top of the button.
    button->Add<FixedStepHook>().once = [&] {
        Entity& late = game.scene().Create("late");
        late.Add<TriggerArea>();
        late.Add<Probe>(&journal);
    };
    game.Frames(1);  // the hook starts, and with it its fixed steps
    journal.clear();
    game.UntilFixedStep();
    const auto enter = std::find(journal.begin(), journal.end(), "button Enter late");
    ASSERT_NE(enter, journal.end());
    EXPECT_NE(std::find(enter, journal.end(), "button Update"), journal.end());  // before this frame's Update
}

TEST_F(Triggers, AnAreaThatStandsStillIsPlacedAnewWhenItsParentOrItsShapeChanges) {
    Entity& holder = game.scene().Create("holder");
    holder.localPosition = {5, -5, 0};
    // The button keeps its local position, zero, and so stands at the holder's (5, -5), away from
    // the pointer.
    button->SetParent(&holder);
    TriggerArea& area = *button->Get<TriggerArea>();
    pointer->localPosition = {0.9f, 0, 0};
    // Several still steps first, so that each change comes after steps that saw nothing move.
    auto afterStillSteps = [&](const std::function<void()>& change) {
        for (int i = 0; i < 4; ++i) game.UntilFixedStep();
        journal.clear();
        change();
        game.UntilFixedStep();
        Journal reports;
        for (auto& line : journal)
            if (line.rfind("button Enter", 0) == 0 || line.rfind("button Exit", 0) == 0) reports.push_back(line);
        return reports;
    };
    const Journal enter{"button Enter pointer"}, exit{"button Exit pointer"};
    // The changes add up, so their order matters. The circle covers x from 0.8 to 1. The box's
    // half width in x falls from 1 to 0.5 with the turn, returns to 1 with the scale and drops to
    // 0.2 as the area shrinks. The offset (0, -0.45) is doubled and turned a quarter to (0.9, 0),
    // right on the pointer, and the far parent then lifts it all by 3.
    const struct {
        const char* change;
        std::function<void()> make;
        Journal reports;
    } cases[] = {
        {"the parent comes over the pointer", [&] { holder.localPosition = {}; }, enter},
        {"it turns a quarter", [&] { holder.localRotation = 90; }, exit},
        {"it grows", [&] { holder.localScale = {2, 2, 1}; }, enter},
        {"the area shrinks", [&] { area.size = {0.2f, 0.2f}; }, exit},
        {"the area is shifted onto the pointer", [&] { area.offset = {0, -0.45f}; }, enter},
        {"the parent goes under one far away",
         [&] {
             Entity& far = game.scene().Create("far");
             far.localPosition = {0, 3, 0};
             holder.SetParent(&far);
         },
         exit},
    };
    for (const auto& c : cases) EXPECT_EQ(afterStillSteps(c.make), c.reports) << c.change;
}
