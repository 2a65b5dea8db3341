// Every option of every desk event says what it will do, in both languages, composed from its
// rewards, where it can be read; a locked one names the emotion that opens it.
#include <gtest/gtest.h>

#include "tests/scenes/SceneFixture.h"
#include "脚本/ChildParts.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/OptionHint.h"

namespace {

// The parameter is true for English and false for Chinese.
class OptionHints : public BuiltScene, public testing::WithParamInterface<bool> {};

// Runs over the templates of all events in the content, so a new event is covered without a change
// here. The hint must be empty exactly when the option grants nothing.
TEST_P(OptionHints, EveryOptionListsItsRewardsAndALockedOneNamesItsEmotion) {
    const bool english = GetParam();
    Build(1, english);
    // One row for each lock, without one for `none`, hence the -1 on the index below: a lock value
    // of 3 reads row 2, "Brave" or "勇敢". The order has to follow the lockType enum.
    const char* const positive[][2] = {{"Happy", "开心"}, {"Excited", "激动"}, {"Brave", "勇敢"}, {"Proud", "骄傲"}};
    int locked = 0;
    for (const EventData& data : content().events) {
        Entity& event = Template(names::Event(data));
        for (EventPart part : {EventPart::firstOption, EventPart::lastOption}) {
            const EventButton& option = *ChildOf(event, part)->Get<EventButton>();
            SCOPED_TRACE(data.eventName);
            const std::string lines = JoinLines(RewardLines(option));
            // Names every kind of reward RewardLines can report. A new kind has to be added here
            // too, or an option granting only that would list a line while this says it has none.
            const bool rewards = option.allDamage > 0 || option.addHealth > 0 || option.addDetermination > 0 ||
                                 option.isChooseCharacter || option.isRandomCharacter || !option.insList.empty() ||
                                 !option.insList1.empty();
            EXPECT_EQ(!lines.empty(), rewards) << lines;
            if (option.allDamage > 0) {
                EXPECT_NE(lines.find(std::to_string(option.allDamage)), std::string::npos);
            }
            if (option.lockType != lockType::none) {
                ++locked;
                const std::string hint = LockHint(option);
                EXPECT_NE(hint.find(positive[static_cast<int>(option.lockType) - 1][english ? 0 : 1]),
                          std::string::npos)
                    << hint;
            }
        }
    }
    // Without a single locked option in the content, the lock check above would pass without
    // having run.
    EXPECT_GT(locked, 0);
}

// A fixture of its own, because a suite of parameterised tests cannot also hold this plain one.
class OptionHintPlace : public BuiltScene {};

TEST_F(OptionHintPlace, TheHintLiesBetweenTheHoveredOptionsAndThePanelsFrame) {
    Build(1);
    Entity& event = Template(names::Event(content().events.front()));
    // The board's frame takes 0.45 of its painted 8.6 in height.
    const float inner = event.Get<SpriteRenderer>()->size.y * (0.5f - 0.45f / 8.6f);
    const Entity& hint = *ChildOf(event, EventPart::hint);
    // Positions are centres and y grows upwards, so the hint reaches half its box above and below
    // its own position.
    const float half = hint.Get<Text>()->box.y / 2;
    EXPECT_GE(hint.localPosition.y - half, -inner) << "the last line on the frame";
    for (EventPart part : {EventPart::firstOption, EventPart::lastOption}) {
        const Entity& option = *ChildOf(event, part);
        // A hovered option grows to 1.2 times its size, so its lower edge moves down: one of
        // height 1 reaches 0.6 below its centre instead of 0.5.
        const float hovered = option.Get<TriggerArea>()->size.y * 1.2f / 2;
        EXPECT_LE(hint.localPosition.y + half, option.localPosition.y - hovered) << "under a grown option";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, OptionHints, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
