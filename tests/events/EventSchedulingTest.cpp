// Which event comes when: the pools by turn and day, drawing without replacement, the
// special events, the full grid through the enemy phase, and the record cards of the night.
#include <algorithm>
#include <set>

#include "platform/Components.h"
#include "tests/events/EventScene.h"
#include "脚本/CardBase.h"
#include "脚本/事件/Event.h"

namespace {
bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

// Gives these tests their own suite name; the helpers all come from EventScene.
class EventScheduling : public EventScene {};

// Turn 5 draws from eventList3. Three draws from a pool of three must give three different events
// and empty it; the fourth refills it from the backup `_eventList3` and takes one, leaving two.
TEST_F(EventScheduling, APoolGivesEachOfItsEventsOnceThenRefills) {
    const std::vector<std::string> three = {"lunchQueue", "eatingAlone", "strayBall"};
    // The pool is replaced before the first frame because the backup is copied from it at the
    // start. Replaced later, the refill would bring back the content's own events.
    Open(false, false, [&] {
        events().eventList3.clear();
        for (const std::string& id : three) events().eventList3.push_back(&Template(id));
    });
    std::set<std::string> seen;
    for (int draw = 0; draw < 3; ++draw) {
        Entity& event = Show(5, 1);
        // The id is kept as a string, since the event itself is destroyed on the next line.
        seen.insert(IdOf(event));
        Behaviour::Destroy(&event);
        // Destruction is carried out with the frame, so one has to run before the next event is
        // shown.
        game.Frames(1);
    }
    EXPECT_EQ(seen, std::set<std::string>(three.begin(), three.end()));
    EXPECT_TRUE(events().eventList3.empty());

    Entity& fourth = Show(5, 1);
    EXPECT_TRUE(Holds(three, IdOf(fourth)));
    EXPECT_EQ(events().eventList3.size(), 2u) << "refilled from the backup, less the one drawn";
    EXPECT_EQ(events()._eventList3.size(), 3u) << "the backup never changes";
}

// Turn 0 opens from the first pool, turns 1, 2 and 4 use the second, 5 the third, 6 and 8 the
// fourth, and 9 the fifth. Turn 2 is special on days 2 and 4 only, where a fixed event takes the
// pool's place.
TEST_F(EventScheduling, TheTurnAndTheDayChooseThePoolOrTheSpecialEvent) {
    Open();
    const EventSchedule& schedule = content().schedule;
    struct Case {
        int turnNum, dayNum;
        const std::vector<std::string>* pool;  // or the special event below
        std::string special;
    };
    // Rows such as turn 2 on day 3 and turn 4 on day 2 show that neither the turn nor the day
    // alone brings the special event.
    const Case cases[] = {
        {0, 1, &schedule.eventList[0], {}}, {1, 1, &schedule.eventList[1], {}},
        {2, 1, &schedule.eventList[1], {}}, {2, 2, nullptr, schedule.rewardEvent},
        {2, 3, &schedule.eventList[1], {}}, {2, 4, nullptr, schedule.mentalEvent},
        {4, 2, &schedule.eventList[1], {}}, {5, 3, &schedule.eventList[2], {}},
        {6, 1, &schedule.eventList[3], {}}, {8, 4, &schedule.eventList[3], {}},
        {9, 2, &schedule.eventList[4], {}}, {0, 4, &schedule.eventList[0], {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turnNum << ", day " << c.dayNum);
        // Turn 2 would otherwise draw from this pool, so it is the one a special event could
        // wrongly shorten. The schedule counts its pools from 0 and the controller from 1:
        // eventList[1] is eventList2.
        const std::size_t list2 = events().eventList2.size();
        Entity& event = Show(c.turnNum, c.dayNum);
        if (c.pool) {
            EXPECT_TRUE(Holds(*c.pool, IdOf(event))) << IdOf(event);
        } else {
            EXPECT_EQ(IdOf(event), c.special);
            EXPECT_EQ(events().eventList2.size(), list2) << "the special event draws from no pool";
        }
        Behaviour::Destroy(&event);
        game.Frames(1);
    }
}

// Turn 2 of day 2 is also the reward event's place, so this shows that the full grid goes first.
TEST_F(EventScheduling, AFullGridAfterTurnTwoOfTuesdayBringsTheFullGridEvent) {
    Open();
    // Each Place takes a random free tile, and 24 emotions fill the grid.
    for (int i = 0; i < 24; ++i) Place(emotionType::bored);
    game.Seconds(1);
    ASSERT_EQ(EmotionCtrl::Instance()->nagEmoList.size(), 24u);
    // Puts the mouse in play mode, so that "mouse1" at the end proves the enemy phase itself
    // entered panel mode.
    mouse().entity().tag = "mouse";
    mouse().isOnUI = false;
    round().turnNum = 2;
    round().dayNum = 2;
    round().EndTurn();
    game.Seconds(1.5f);
    ASSERT_EQ(events().entity().childCount(), 1);
    EXPECT_EQ(IdOf(*events().entity().GetChild(0)), content().schedule.fullEvent);
    EXPECT_EQ(mouse().entity().tag, "mouse1");
    EXPECT_TRUE(cards().recordEvent.empty());
}

// The cards pile up over the cases of one scene, so each case compares the count with the one just
// before its event. Only the rows marked full or final leave it unchanged.
TEST_F(EventScheduling, PoolAndSpecialTurnEventsBecomeRecordCardsButTheFullGridAndFinalEventsDoNot) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        Open(english);
        struct Case {
            int turnNum, dayNum;
            bool isFull, isFinal, recorded;
        };
        const Case cases[] = {
            {3, 1, true, false, false}, {0, 5, false, true, false}, {2, 2, false, false, true},
            {2, 4, false, false, true}, {7, 3, false, false, true},
        };
        for (const Case& c : cases) {
            const std::size_t before = cards().recordEvent.size();
            Entity& event = Show(c.turnNum, c.dayNum, c.isFull, c.isFinal);
            const EventData& data = content().Event(IdOf(event));
            SCOPED_TRACE(data.id);
            // Has to stop the test on a mismatch: with no card added, back() below would read an
            // older card or an empty list.
            ASSERT_EQ(cards().recordEvent.size(), before + (c.recorded ? 1 : 0));
            if (c.recorded) {
                Entity& card = *cards().recordEvent.back();
                EXPECT_TRUE(card.Get<CardBase>()->isShow);
                EXPECT_EQ(card.position(), (Vec3{99, 99, 0}));
                EXPECT_EQ(card.GetChild(0)->Get<Text>()->text, english ? data.englishName : data.eventName);
                const LocalText& says = content().Text("recordCard");
                EXPECT_EQ(card.GetChild(1)->Get<Text>()->text, english ? says.en : says.zh) << "not a blank card";
                // Compared with the event's own picture, so it has to come before the event is
                // destroyed.
                EXPECT_EQ(card.GetChild(3)->Get<SpriteRenderer>()->sprite, event.GetChild(0)->Get<Image>()->sprite);
            }
            Behaviour::Destroy(&event);
            game.Frames(1);
        }
    }
}

TEST_F(EventScheduling, AnEventDropsInOverTheDimmedFieldAndClearsTheCardSlot) {
    Open();
    Entity& slot = *game.Find("Canvas/操作/卡牌位置");
    // Something for the slot to hold, so that finding it empty a frame later shows it was cleared.
    Behaviour::Instantiate(*game.scene().FindTemplate("emotionInfo.happy"), &slot);
    Entity& event = Show(0, 1);
    const float restY = events().entity().position().y;
    EXPECT_NEAR(event.position().y, restY + 10, 1e-4f) << "it starts 10 above its place";
    EXPECT_TRUE(events().entity().Get<Group>()->blocksRaycasts);
    game.Frames(1);
    EXPECT_EQ(slot.childCount(), 0);
    game.Seconds(1.2f);
    EXPECT_NEAR(event.position().y, restY + 0.15f, 1e-3f);
    EXPECT_NEAR(events().entity().Get<Image>()->colour.a, 0.3f, 1e-4f);
    // A group's alpha applies to its children too, and the event is a child of this entity.
    // Dimming has to go through the image's colour, or the event would fade along with the
    // backdrop.
    EXPECT_FLOAT_EQ(events().entity().Get<Group>()->alpha, 1) << "the backdrop dims, not the event";
}
