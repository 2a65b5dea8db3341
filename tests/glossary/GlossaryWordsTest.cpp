// Which rule words a text names: the finder's rules on small cases, and the content's own
// texts, so that every word of the glossary is reached and no text names one by a form the
// finder does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "tests/scenes/SceneFixture.h"
#include "脚本/ChildParts.h"
#include "脚本/UI/GlossaryFinder.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/OptionHint.h"

namespace {

std::vector<std::string> Ids(const std::vector<GlossaryTerm>& terms, std::string_view text, bool english) {
    std::vector<std::string> ids;
    for (const GlossaryTerm* term : FindTerms(terms, text, english)) ids.push_back(term->id);
    return ids;
}

TEST(GlossaryFinder, MatchesWholeWordsNumbersAndChineseAnywhereEachOnceInTextOrder) {
    const std::vector<GlossaryTerm> terms = {
        {"lock", {"禁锢", "", {"禁锢"}}, {"Lock", "", {"lock", "locked"}}},
        {"draw", {"抽牌", "", {"抽#张"}}, {"Draw", "", {"draw", "draws a card"}}},
        {"echo", {"回响", "", {"回响"}}, {"Echo", "", {"echo"}}},
    };
    struct Case {
        const char* text;
        bool english;
        std::vector<std::string> ids;
    } cases[] = {
        {"Lock a negative emotion.", true, {"lock"}},
        {"Turns locked: 2", true, {"lock"}},
        {"A padlock, a blocked door, locksmiths.", true, {}},
        {"It grows and draws Sad's fire.", true, {}},
        {"This turn, every emotion you place draws a card.", true, {"draw"}},
        {"Release its echo, then draw 2. Lock it; echo again.", true, {"echo", "draw", "lock"}},
        {"<b>Echo</b>", true, {"echo"}},
        {"<color=#CD4F39>lock</color>", true, {"lock"}},
        {"抽3张牌，然后禁锢它。", false, {"draw", "lock"}},
        {"去抽奖摊碰碰运气", false, {}},
        {"释放回响。抽12张。", false, {"echo", "draw"}},
        {"Lock", false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(terms, c.text, c.english), c.ids) << c.text;
}

// Every text a player can hover, in the run's language: card descriptions, the enchantments
// that end a composed card's text, emotions' information, options' labels with their hints.
class HoveredTexts : public BuiltScene, public testing::WithParamInterface<bool> {
protected:
    std::vector<std::string> Texts(bool english) {
        auto in = [english](const LocalText& t) { return english ? t.en : t.zh; };
        std::vector<std::string> out;
        for (const CardData& card : content().cards) out.push_back(in(card.description));
        const Enchantments& e = content().enchantments;
        for (const EnchantmentCard& card : e.cardEnchantment) out.push_back(in(card.description));
        for (const EnchantmentCard* card : {&e.extraBuff, &e.extraDebuff, &e.extraHealth})
            out.push_back(in(card->description));
        for (const EmotionData& emotion : content().emotions) out.push_back(in(emotion.info));
        for (const EventData& data : content().events) {
            Entity& event = Template(names::Event(data));
            for (EventPart part : {EventPart::firstOption, EventPart::lastOption}) {
                const EventButton& option = *ChildOf(event, part)->Get<EventButton>();
                const int index = part == EventPart::firstOption ? 0 : 1;
                out.push_back(in(data.options[index].label) + "\n" + JoinLines(RewardLines(option)) + "\n" +
                              LockHint(option));
            }
        }
        return out;
    }
};

TEST_P(HoveredTexts, EveryGlossaryWordIsNamedSomewhere) {
    const bool english = GetParam();
    Build(1, english);
    std::set<std::string> reached;
    for (const std::string& text : Texts(english))
        for (const std::string& id : Ids(content().glossary, text, english)) reached.insert(id);
    for (const GlossaryTerm& term : content().glossary) EXPECT_TRUE(reached.count(term.id)) << term.id;
}

// A stem of each rule word, and the places where it means something else. A word that starts
// with an English stem, or any Chinese text holding one, must be found as its rule word.
struct Stem {
    const char* id;
    const char* en;
    const char* zh;
};
constexpr Stem kStems[] = {
    {"echo", "echo", "回响"},           {"lock", "lock", "禁锢"},       {"burst", "burst", "炸"},
    {"swallow", "swallow", "吞"},       {"act", "act", "行动"},         {"neighbour", "neighbour", "身边"},
    {"energy", "energy", "精力"},       {"draw", "draw", "抽"},         {"free", "free", "免费"},
    {"sacrifice", "sacrifice", "牺牲"}, {"bedtime", "bedtime", "睡觉"}, {"determination", "determin", "决心"},
    {"companion", "companion", "伙伴"},
};
// Ordinary words that share a stem: Proud "draws" the others' fire, friends are not the
// companions of the week, a lucky draw is no card drawn.
constexpr const char* kOtherMeanings[] = {"draws sad", "替伙伴", "抽奖"};

bool InOtherMeaning(const std::string& text, std::size_t at) {
    for (const std::string_view other : kOtherMeanings)
        for (auto from = text.find(other); from != std::string::npos; from = text.find(other, from + 1))
            if (at >= from && at < from + other.size()) return true;
    return false;
}

bool NamesStem(std::string text, const std::string_view stem, bool english) {
    if (english)
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto at = text.find(stem); at != std::string::npos; at = text.find(stem, at + 1)) {
        const bool wordStart = !english || at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        if (wordStart && !InOtherMeaning(text, at)) return true;
    }
    return false;
}

TEST_P(HoveredTexts, NoTextNamesARuleWordInAFormTheFinderMisses) {
    const bool english = GetParam();
    Build(1, english);
    for (const std::string& text : Texts(english)) {
        const std::vector<std::string> found = Ids(content().glossary, text, english);
        for (const Stem& stem : kStems) {
            if (!NamesStem(text, english ? stem.en : stem.zh, english)) continue;
            EXPECT_NE(std::find(found.begin(), found.end(), stem.id), found.end()) << stem.id << " in: " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HoveredTexts, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
