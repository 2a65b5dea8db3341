// An event on screen: its typed text, its options' locks, the choice by mouse and by touch,
// the result on the desk, and the hand-over of the rewards before the turn flow reads them.
#include <map>
#include <optional>
#include <set>

#include "platform/DrawList.h"

#include "platform/Components.h"
#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "tests/events/EventScene.h"
#include "脚本/Emotion.h"
#include "脚本/事件/Event.h"
#include "脚本/事件/ResultText.h"
#include "脚本/事件/SpriteAnim.h"
#include "脚本/本地化/Language.h"

namespace {
/// The event's text, in the scene's Chinese and in the English its holder switches to.
void SetText(Entity& event, const std::string& zh, const std::string& en) {
    event.GetChild(1)->Get<Text>()->text = zh;
    event.GetChild(1)->Get<Language>()->englishText = en;
}

// An option's lock is judged when the event is shown, so this has to run on the template, as the
// `adjust` of OpenWith. Children 2 and 3 are the two options.
void OpenOptions(Entity& event) {
    for (int i = 2; i <= 3; ++i) event.GetChild(i)->Get<EventButton>()->lockType = lockType::none;
}
}  // namespace

class EventOnScreen : public EventScene {};

// The delay set on the event is the Chinese time per character; English takes 0.4 of it, so 0.25 s
// becomes 0.1 s. At 60 frames a second that is 15 and 6 whole frames, which lets the times be
// compared to a millionth of a second.
TEST_F(EventOnScreen, TwentyCharactersTypeInTwentyOneStepsFasterInEnglish) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        OpenWith("lateBus", english, false, [](Entity& e) {
            SetText(e, "一二三四五六七八九十一二三四五六七八九十", "abcdefghijklmnopqrst");
            e.Get<Event>()->delay = 0.25f;  // whole frames in both languages
        });
        Entity& event = Show(0, 1);
        Event& typing = *event.Get<Event>();
        std::map<int, double> firstShown;  // characters typed -> when
        double optionsAt = -1;
        for (int frame = 0; frame < 60 * 10 && optionsAt < 0; ++frame) {
            game.Frames(1);
            // emplace leaves an existing key alone, so each length keeps the time of the frame
            // that first showed it. The length is counted in bytes.
            firstShown.emplace(static_cast<int>(typing.currentText.size()), Time::time());
            if (Option(event, 0).activeSelf()) optionsAt = Time::time();
        }
        const double step = english ? 0.1 : 0.25;
        // Each of these Chinese characters takes three bytes in UTF-8, so the whole text is 60
        // bytes long in Chinese and 20 in English.
        const int bytes = english ? 1 : 3;
        ASSERT_EQ(typing.fullText.size(), 20u * bytes);
        // Times are measured from the first character, which leaves out the event's way in. The
        // tenth Chinese character is due 9 * 0.25 = 2.25 s after the first. If typing skipped a
        // length, `at` would throw and fail the test.
        for (int n = 1; n <= 20; ++n)
            EXPECT_NEAR(firstShown.at(n * bytes) - firstShown.at(bytes), (n - 1) * step, 1e-6) << n;
        EXPECT_EQ(event.GetChild(1)->Get<Text>()->text, typing.fullText);
        // The options wait for one more step after the last character, then 0.3 s: 0.55 s in
        // Chinese and 0.4 s in English.
        EXPECT_NEAR(optionsAt - firstShown.at(20 * bytes), step + 0.3, 1e-6) << "the 21st step, then 0.3 s";
    }
}

TEST_F(EventOnScreen, EnglishTypesByElapsedTimeNotByWholeFrames) {
    // 0.02 s a character in English: 1.2 frames each, which waits per character stretched to two.
    OpenWith("lateBus", true, false, [](Entity& e) {
        SetText(e, "", "abcdefghijklmnopqrst");
        e.Get<Event>()->delay = 0.05f;
    });
    Entity& event = Show(0, 1);
    Event& typing = *event.Get<Event>();
    double firstAt = -1, wholeAt = -1;
    for (int frame = 0; frame < 60 * 5 && wholeAt < 0; ++frame) {
        game.Frames(1);
        // Both times are read at the end of a frame, so their difference can be off by up to one
        // frame; the check at the end allows for that.
        if (firstAt < 0 && !typing.currentText.empty()) firstAt = Time::time();
        if (typing.currentText.size() == 20) wholeAt = Time::time();
    }
    ASSERT_GE(firstAt, 0);
    EXPECT_NEAR(wholeAt - firstAt, 19 * 0.02, 1.0 / 60 + 1e-6);
}

TEST_F(EventOnScreen, ATypedStoryIsDrawnAsItsWholeTextShownUpToWhatIsTyped) {
    // One text for every frame of the typing: one layout and one painting, not one a letter.
    OpenWith("lateBus", false, false, [](Entity& e) { SetText(e, "一二三四五六七八九十", ""); });
    Entity& event = Show(0, 1);
    const Event& typing = *event.Get<Event>();
    // Collects the distinct lengths seen while drawing. Ten characters of three bytes give 0, 3, 6
    // and so on up to 30, which makes 11.
    std::set<std::size_t> shown;
    // Before typing begins both strings are empty and therefore equal, so the test for an empty
    // fullText keeps the loop from ending at once.
    for (int frame = 0; frame < 60 * 10 && (typing.fullText.empty() || typing.currentText != typing.fullText);
         ++frame) {
        game.Frames(1);
        DrawList list;
        game.scene().CollectDraw(list);
        for (const TextStyle& style : list.texts) {
            // A negative count marks a text that is not being revealed bit by bit; only the typed
            // story is compared here.
            if (style.shownBytes < 0) continue;
            EXPECT_EQ(style.text, typing.fullText);
            EXPECT_EQ(style.shownBytes, static_cast<int>(typing.currentText.size()));
            shown.insert(typing.currentText.size());
        }
    }
    EXPECT_EQ(shown.size(), 11u) << "none yet, then every character typed, the last included";
}

// A text counts as listed ahead only if the same string is later drawn at the same height, so one
// prepared in another size fails. The check runs one way: the final list may hold texts that were
// not announced.
TEST_F(EventOnScreen, TheOptionsAreListedAheadAsTheyWillShowWhileTheStoryIsTyped) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        OpenWith("lateBus", english, false, [](Entity&) {});
        Entity& event = Show(0, 1);
        // Turns the text items of one list into pairs of string and height. Items refer to their
        // text by index into the list they came from, so both arguments must belong to the same
        // DrawList.
        auto texts = [](const DrawList& list, const std::vector<DrawItem>& items) {
            std::multiset<std::pair<std::string, float>> out;
            for (const DrawItem& d : items)
                if (d.kind == DrawItem::Kind::Text) out.insert({list.texts[d.text].text, d.size.y});
            return out;
        };
        // The last list before the first option shows.
        std::multiset<std::pair<std::string, float>> ahead;
        for (int frame = 0; frame < 60 * 20 && (ahead.empty() || !Option(event, 0).activeSelf()); ++frame) {
            game.Frames(1);
            DrawList list;
            game.scene().CollectDraw(list);
            // Overwritten every frame until the first option is active, so what remains is the
            // list from the frame just before it appears.
            if (!Option(event, 0).activeSelf()) ahead = texts(list, list.ahead);
        }
        // A second for the options to reach the size they are finally drawn at before the heights
        // are compared.
        game.Frames(60);
        DrawList shown;
        game.scene().CollectDraw(shown);
        const auto drawn = texts(shown, shown.items);
        ASSERT_FALSE(ahead.empty());
        for (const auto& text : ahead) EXPECT_TRUE(drawn.contains(text)) << text.first << " at " << text.second;
    }
}

// Skipping only completes the text being typed. The timers behind it keep running: the options
// still come after their pause, and the rewards still wait for the option to hand them over. Both
// the story and the result are skipped here, by each of the three inputs.
TEST_F(EventOnScreen, AClickATapOrSpaceShowsATypingTextWholeAndTheRewardsStillComeFirst) {
    enum class By { Click, Tap, Space };
    for (By by : {By::Click, By::Tap, By::Space}) {
        SCOPED_TRACE(static_cast<int>(by));
        const bool touch = by == By::Tap;
        OpenWith("lateBus", false, touch, [](Entity& e) {
            OpenOptions(e);
            e.GetChild(2)->Get<EventButton>()->addHealth = 5;
        });
        // The point lies away from the options, so the click or touch serves only to skip the
        // typing.
        const auto skip = [&] {
            if (by == By::Space)
                game.Key(Key::Space);
            else
                Tap({0, 3, 0});
        };
        player().health = 30;
        Entity& event = Show(0, 1);
        Event& text = *event.Get<Event>();
        // Far enough in for some characters to be typed but not all; the two asserts below make
        // sure of it, since skipping a finished or unstarted text would prove nothing.
        game.Seconds(1.3f);
        ASSERT_FALSE(text.currentText.empty());
        ASSERT_LT(text.currentText.size(), text.fullText.size());
        skip();
        EXPECT_EQ(text.currentText, text.fullText);
        EXPECT_EQ(event.GetChild(1)->Get<Text>()->text, text.fullText);
        EXPECT_FALSE(Option(event, 0).activeSelf()) << "the options still come 0.3 s after";

        UntilOptionsOpen(event);
        Choose(Option(event, 0));
        game.Seconds(1);  // typing since 0.8 s, handed over at 1.2 s
        ResultText& result = *events().eventShow->Get<ResultText>();
        ASSERT_LT(result.currentText.size(), result.result.size());
        skip();
        EXPECT_EQ(result.currentText, result.result);
        EXPECT_EQ(player().health, 30) << "not before the option hands its rewards over";
        EXPECT_EQ(round().turnNum, 0);
        // From 1 s after the choice to past 3 s, beyond the hand-over at 1.2 s, so the 5 health
        // has been added to the 30 and the turn has started.
        game.Seconds(2);
        EXPECT_EQ(player().health, 35);
        EXPECT_EQ(round().turnNum, 1);
    }
}

// The judgement is made as the event is shown and then stands. Each case sets a lock on the first
// option, puts at most one emotion on the field beforehand, and expects the option open only
// without a lock or with the matching kind present.
TEST_F(EventOnScreen, ALockIsJudgedOnceByThePositiveKindsOnTheField) {
    struct Case {
        lockType lock;
        std::optional<emotionType> before;
        bool open;
    };
    const Case cases[] = {
        {lockType::none, std::nullopt, true},        {lockType::brave, std::nullopt, false},
        {lockType::brave, emotionType::brave, true}, {lockType::happy, emotionType::brave, false},
        {lockType::proud, emotionType::proud, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumNames(c.lock)[static_cast<int>(c.lock)]);
        OpenWith("lateBus", false, false, [&](Entity& e) { e.GetChild(2)->Get<EventButton>()->lockType = c.lock; });
        // Has to come before Show, which is where the lock is judged.
        if (c.before) Place(*c.before);
        Entity& event = Show(0, 1);
        EventButton& button = Button(event, 0);
        EXPECT_EQ(button.isUnlock, c.open);
        EXPECT_EQ(Option(event, 0).GetChild(2)->activeSelf(), !c.open) << "the lock icon";
        if (c.open) continue;

        // The closed cases are locked by brave or happy, so with both kinds now on the field a
        // second judgement would open either of them.
        Place(emotionType::brave);
        Place(emotionType::happy);
        UntilOptionsOpen(event);
        Choose(Option(event, 0));
        game.Seconds(1);
        EXPECT_FALSE(button.isUnlock) << "a kind placed later opens nothing";
        EXPECT_TRUE(Option(event, 0).GetChild(2)->activeSelf());
        EXPECT_FALSE(button.isOn);
        // The tag is "mouse1" in panel mode and "mouse" in play mode; a choice would have switched
        // it back.
        EXPECT_EQ(mouse().entity().tag, "mouse1") << "a locked option is not chosen";
    }
}

// The parameter is true for touch and false for the mouse.
class EventChoice : public EventScene, public testing::WithParamInterface<bool> {};

TEST_P(EventChoice, AnOpenOptionIsChosenAndItsResultTypedOntoTheDesk) {
    const bool touch = GetParam();
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        OpenWith("lateBus", english, touch, OpenOptions);
        Entity& event = Show(0, 1);
        UntilOptionsOpen(event);
        const EventOption& option = content().Event("lateBus").options[1];
        // The event is destroyed after it is answered, which leaves the plain reference `event`
        // dangling. The Ref can still be tested then, and turns false.
        const Ref<Entity> shown = event.ref();
        Choose(Option(event, 1));
        EXPECT_EQ(mouse().entity().tag, "mouse") << "the choice returns to play mode at once";
        EXPECT_FALSE(mouse().isOnUI);

        game.Seconds(1.25f);  // the hand-over comes 1.2 s after the choice
        Entity& desk = *events().eventShow;
        // The result is set whole from the start; how much of it has been typed is a separate
        // string, so this holds while typing is still going on.
        EXPECT_EQ(desk.Get<ResultText>()->result, english ? option.result.en : option.result.zh);
        const SpriteAnim& frames = *desk.GetChild(0)->Get<SpriteAnim>();
        EXPECT_EQ(frames.sprite1.name(), "event.bus.0");
        EXPECT_EQ(frames.sprite2.name(), "event.bus.1");
        EXPECT_FALSE(events().entity().Get<Group>()->blocksRaycasts);
        EXPECT_EQ(round().insList1.size(), option.insList1.size()) << "handed over";

        game.Seconds(10);
        EXPECT_FALSE(shown) << "the event is gone";
        EXPECT_EQ(desk.GetChild(1)->Get<Text>()->text, english ? option.result.en : option.result.zh);
        EXPECT_NEAR(desk.GetChild(0)->localScale.x, 1.9f, 1e-4f);
        EXPECT_EQ(round().turnNum, 1) << "the outcome was applied and the turn started";
        // Only what is placed at once may be on the field. This option places one Bored and
        // announces one Fear for after the next turn, so one emotion is expected and not two.
        EXPECT_EQ(EmotionCtrl::Instance()->nagEmoList.size(), option.insList.size());
    }
}

// A key answers one option while the pointer rests on the other: the click that follows must not
// answer the event a second time, or both rewards come and the turn flow runs twice.
TEST_F(EventOnScreen, AnEventAnsweredByKeyTakesNoSecondAnswerFromAClickOnTheOtherOption) {
    OpenWith("lateBus", /*english=*/true, /*touch=*/false, OpenOptions);
    Entity& event = Show(0, 1);
    UntilOptionsOpen(event);
    const EventOption& first = content().Event("lateBus").options[0];
    // Taken by value now, because the option goes away with its event.
    const Vec3 other = Option(event, 1).position();
    game.Move(other.x, other.y);
    game.Seconds(0.3f);
    // If the pointer were not on the option, the click below would hit nothing and the test would
    // pass without proving anything.
    ASSERT_TRUE(Option(event, 1).Get<EventButton>()->isOn) << "the pointer rests on the second option";

    // The pointer is not moved again, so the press and release land where the second option was
    // being hovered.
    game.Key(Key::Num1);
    game.Press();
    game.Release();
    game.Seconds(10);
    EXPECT_EQ(events().eventShow->Get<ResultText>()->result, first.result.en);
    EXPECT_EQ(EmotionCtrl::Instance()->nagEmoList.size(), first.insList.size());
    EXPECT_EQ(round().turnNum, 1) << "the turn started once";
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, EventChoice, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

// The list of rewards waits for the typing, not for the hand-over: at 1.25 s the rewards have been
// handed over, yet the list is still empty.
TEST_F(EventOnScreen, TheChosenOptionsRewardsAreListedUnderItsWholeResult) {
    struct Case {
        const char* event;
        int option;
        const char* en;
        const char* zh;
    };
    // Written out by hand from what these events grant, one reward a line, so changing the rewards
    // of one of them in the content means changing its row here.
    const Case cases[] = {
        {"longRun", 1, "Every emotion takes 2 damage\nHealth +5", "每个情绪受到2点伤害\n精神值+5"},
        {"lateBus", 1, "Places 1 Bored\nAfter the next turn: 1 Fear", "放下1个无聊\n下回合后：放下1个害怕"},
        {"misunderstanding", 0, "Places 2 Angry\nDetermination +1", "放下2个生气\n决心+1"},
        {"schoolFair", 1, "Health +10\nA random companion joins you", "精神值+10\n随机一位伙伴加入"},
    };
    for (const Case& c : cases) {
        for (bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.event) + (english ? " en" : " zh"));
            // Opening the options keeps a lock in the content from blocking the choice.
            OpenWith(c.event, english, false, OpenOptions);
            Entity& event = Show(0, 1);
            UntilOptionsOpen(event);
            Choose(Option(event, c.option));
            // Each OpenWith builds the scene anew, so the text is looked up again for every case.
            const Text& rewards = *game.Find(names::deskRewards)->Get<Text>();
            game.Seconds(1.25f);
            EXPECT_EQ(rewards.text, "") << "not while the story is typed";
            game.Seconds(10);
            const EventOption& option = content().Event(c.event).options[c.option];
            EXPECT_EQ(events().eventShow->GetChild(1)->Get<Text>()->text,
                      english ? option.result.en : option.result.zh);
            EXPECT_EQ(rewards.text, english ? c.en : c.zh);
        }
    }
}

// Two things have to be over before the turn flow goes on: the hand-over 1.2 s after the choice,
// and the typing, which begins at 0.8 s. The one-character result is typed before the hand-over,
// the long one well after it, so each puts a different one last.
TEST_F(EventOnScreen, TheTurnFlowReadsTheRewardsOnlyAfterTheyAreHandedOverHoweverShortTheResult) {
    for (const char* result : {"好", "你气喘吁吁地冲进校门，心怦怦直跳，总算没迟到。"}) {
        SCOPED_TRACE(result);
        OpenWith("lateBus", false, false, [&](Entity& e) {
            OpenOptions(e);
            EventButton& button = *e.GetChild(2)->Get<EventButton>();
            button.result = result;
            button.addHealth = 5;
            button.insList.clear();
        });
        player().health = 30;
        Entity& event = Show(0, 1);
        UntilOptionsOpen(event);
        Choose(Option(event, 0));
        Text& desk = *events().eventShow->GetChild(1)->Get<Text>();
        // Stepping frame by frame stops at the very frame in which the health changes, so the desk
        // text checked below is the one shown at that moment. The limit of six seconds ends the
        // loop if no reward comes.
        for (int frame = 0; frame < 60 * 6 && player().health == 30; ++frame) game.Frames(1);
        EXPECT_EQ(player().health, 35);
        EXPECT_EQ(desk.text, result) << "not before the whole result is shown";
        // The round holds the reward between hand-over and use; if it kept the 5, the next event
        // would grant it again.
        EXPECT_EQ(round().addHealth, 0) << "no reward is left behind for a later event";
        game.Seconds(1);
        EXPECT_EQ(round().turnNum, 1);
    }
}
