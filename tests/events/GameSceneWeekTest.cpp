// A player's Monday on the real game scene, as the week runs by itself: every desk event is
// answered with an open option, a character is picked when one is offered, and every turn is
// ended with the end-turn button, from the first event up to the sleep time after turn 10.
// The week opens with the school fair here, whose first option offers the character choice.
#include "platform/Components.h"
#include "platform/Settings.h"
#include "scenes/Scenes.h"
#include "tests/events/EventScene.h"
#include "脚本/事件/Event.h"

namespace {
struct Mode {
    bool english, touch;
};
}  // namespace

class MondayPlayed : public EventScene, public testing::WithParamInterface<Mode> {};

TEST_P(MondayPlayed, FromTheFirstEventThroughTurnTenToSleepTime) {
    const Mode mode = GetParam();
    m_touch = mode.touch;
    Settings::SetInt("IsTeach", 0);
    ASSERT_TRUE(RegisterScenes({.english = mode.english, .touch = mode.touch}));
    game.LoadScene(1);
    events().eventList1 = {&Template("schoolFair")};

    int answered = 0, picked = 0, ended = 0;
    std::vector<std::string> names;
    for (int frame = 0; frame < 60 * 400 && !round().isNight; ++frame) {
        if (Entity* event = WaitingEvent()) {
            Entity* option = OpenOption(*event);
            ASSERT_TRUE(option) << "an event with no open option";
            const Event& shown = *event->Get<Event>();
            names.push_back(mode.english ? shown.englishName : shown.eventName);
            Choose(*option);
            ++answered;
        } else if (ChoiceOpen()) {
            Tap(cards().choiceList.front()->position());
            ++picked;
            game.Seconds(0.5f);
        } else if (CanEndTurn()) {
            Tap(round().endButton->position());
            ++ended;
        } else {
            game.Frames(1);
        }
    }
    EXPECT_TRUE(round().isNight) << "sleep time after turn 10";
    EXPECT_EQ(round().turnNum, 10);
    EXPECT_EQ(ended, 10);
    EXPECT_GE(answered, 8) << "the opening and most turns bring an event";
    EXPECT_LE(answered, 10);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(cards().characterBox->GetChild(0)->childCount(), 1) << "the picked character";
    ASSERT_EQ(cards().recordEvent.size(), names.size()) << "every Monday event is recorded";
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(cards().recordEvent[i]->GetChild(0)->Get<Text>()->text, names[i]);
    EXPECT_FALSE(events().entity().Get<Group>()->blocksRaycasts);
    EXPECT_FALSE(events().eventShow->GetChild(1)->Get<Text>()->text.empty()) << "the last result stays on the desk";
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndInput, MondayPlayed, testing::Values(Mode{false, false}, Mode{true, true}),
                         [](const auto& info) {
                             return std::string(info.param.english ? "English" : "Chinese") +
                                    (info.param.touch ? "Touch" : "Mouse");
                         });
