// A damaged or inconsistent content file is refused with a message that names the file and
// the field: each case edits one value of the shipped content and expects that message.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "scenes/Content.h"

namespace {

using nlohmann::json;

// Applies one change at a time to the shipped content files, parses the result and checks the
// message it is refused with. An Edit gives the place, the new value and the expected start of the
// message; Fixture builds the changed texts, and ErrorOf runs ParseContent on them and turns the
// outcome into a string. The table kEdits feeds the parameterised test, while the last two tests
// deal with whole files: one missing, one cut short, and the full set untouched.
struct Edit {
    std::string file;
    std::string pointer;        ///< JSON pointer of the value to change
    std::optional<json> value;  ///< none: remove the value
    std::string expected;       ///< the message begins with this
};

// The shipped files with one edit applied; the strings outlive the parse.
class Fixture {
public:
    // Copies the embedded files into owned strings, changes the one named and writes it back as
    // JSON text, so that the parser reads it from the start. A file name that is not embedded
    // throws from at().
    explicit Fixture(const Edit& edit) {
        for (const auto& f : EmbeddedFiles()) m_text[std::string(f.name)] = std::string(f.bytes, f.size);
        json doc = json::parse(m_text.at(edit.file));
        json::json_pointer at(edit.pointer);
        if (edit.value) {
            // Indexing by pointer also creates a key that is not there, which is how "InsHeath"
            // gets into cards[0] as an unknown field.
            doc[at] = *edit.value;
        } else {
            // A value can only be removed through its container: /emotions/14 leads to the array
            // /emotions and erases index 14, /cards/0/title/en leads to the object title and
            // erases the key en.
            json& parent = doc[at.parent_pointer()];
            if (parent.is_array())
                parent.erase(std::stoul(at.back()));
            else
                parent.erase(at.back());
        }
        m_text[edit.file] = doc.dump();
    }
    explicit Fixture(std::map<std::string, std::string> text) : m_text(std::move(text)) {}
    // The entries point into m_text instead of copying the texts, so the Fixture must outlive both
    // the list and the parse. A temporary passed to ErrorOf does, as it lasts until the call has
    // returned.
    std::vector<EmbeddedFile> Files() const {
        std::vector<EmbeddedFile> files;
        for (const auto& [name, text] : m_text) files.push_back({name, text.data(), text.size()});
        return files;
    }

private:
    std::map<std::string, std::string> m_text;
};

// Catches ContentError only, so another exception fails the test by itself. An accepted edit comes
// back as "(accepted)", which matches no expected message and so shows up as a failure.
std::string ErrorOf(const Fixture& fixture) {
    try {
        ParseContent(fixture.Files());
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(accepted)";
}

class ContentErrors : public testing::TestWithParam<Edit> {};

TEST_P(ContentErrors, NameTheFileAndTheField) {
    std::string message = ErrorOf(Fixture(GetParam()));
    // Compares only as many characters as the row gives, so a row may stop early: "unknown value"
    // passes whatever follows it. A message shorter than the expected text still differs.
    EXPECT_EQ(message.substr(0, GetParam().expected.size()), GetParam().expected) << message;
}

// The pointers go by position in the shipped files, so reordering the content breaks rows:
// cards[0] has to be an aimed card with effect 1, emotions[14] the "anxious" one and events[23]
// the final event. The parser stops at the first error it throws, so an edit must not trip an
// earlier check than the one its row is about. std::nullopt removes the value, while an empty
// string or array stays in place as an empty value.
const Edit kEdits[] = {
    // cards: malformed
    {"cards.json", "/cards/0/arrowType", "sideways", "cards.json: cards[0].arrowType: unknown value \"sideways\""},
    {"cards.json", "/cards/0/InsHeath", 3, "cards.json: cards[0].InsHeath: unknown field"},
    {"cards.json", "/cards/0/energy", "one", "cards.json: cards[0].energy: expected a whole number"},
    {"cards.json", "/cards/0/title/en", std::nullopt, "cards.json: cards[0].title.en: missing"},
    {"cards.json", "/cards/0/title/zh", "", "cards.json: cards[0].title.zh: empty text"},
    {"cards.json", "/cards/0/cardNum", 34, "cards.json: cards[0].cardNum: must be 1 to 33"},
    // cards: inconsistent with their effect
    {"cards.json", "/cards/0/isArrow", false, "cards.json: cards[0].isArrow: effect 1 is aimed"},
    {"cards.json", "/cards/6/arrowType", "singleEmp",
     "cards.json: cards[6]: arrowType \"singleEmp\" does not fit effect 7"},
    {"cards.json", "/cards/0/InsHealth", 0, "cards.json: cards[0]: InsHealth must be above 0 for effect 1"},
    {"cards.json", "/cards/0/emotionShow", std::nullopt, "cards.json: cards[0]: emotionShow is needed"},
    {"cards.json", "/cards/0/emotionShow", "sad", "cards.json: cards[0].emotionShow: effect 1 places another kind"},
    {"cards.json", "/cards/0/description/en", "Place a Happy.",
     "cards.json: cards[0].description: {health} appears in one language only"},
    {"cards.json", "/cards/13/description/zh", "抽{buff1}张牌。",
     "cards.json: cards[13].description: {buff1} appears in one language only"},
    {"cards.json", "/cards/0/description", json{{"zh", "放下{buff1}"}, {"en", "Place {buff1}"}},
     "cards.json: cards[0].description: {buff1} is not a number effect 1 reads"},
    {"cards.json", "/cards/1/id", "smile", "cards.json: cards[1].id: \"smile\" is used twice"},
    {"cards.json", "/startCard/0", "nobody", "cards.json: startCard[0]: unknown card \"nobody\""},
    {"cards.json", "/arrowCard/0", "deepBreath", "cards.json: arrowCard[0]: card \"deepBreath\" is not aimed"},
    {"cards.json", "/noArrowCard", json::array(), "cards.json: noArrowCard: empty"},
    // enchantments
    {"enchantments.json", "/extraBuff/enchantment", "easy",
     "enchantments.json: extraBuff.enchantment: must be \"belief\""},
    {"enchantments.json", "/cardEnchantment/0/enchantment", "magic",
     "enchantments.json: cardEnchantment[0].enchantment: unknown value"},
    // emotions
    {"emotions.json", "/emotions/14", std::nullopt, "emotions.json: emotions: \"anxious\" is missing"},
    {"emotions.json", "/emotions/1/kind", "happy", "emotions.json: emotions[1].kind: listed twice"},
    {"emotions.json", "/emotions/0/health", 0, "emotions.json: emotions[0].health: must be at least 1"},
    // events
    {"events.json", "/events/4/options/0/lock", "brave", "events.json: events[4].options: both options are locked"},
    {"events.json", "/events/0/options/0/result/en", "Phew.", "events.json: events[0].options[0].result.en: too short"},
    {"events.json", "/events/0/options/0/insList", json::array({"anxious"}),
     "events.json: events[0].options[0]: only the final event brings \"anxious\""},
    {"events.json", "/events/23/options/0/insList", json::array({"sad"}),
     "events.json: events[23].options[0]: the final event must bring \"anxious\""},
    {"events.json", "/events/23/options/0/insList1", json::array({"sad"}),
     "events.json: events[23].options[0].insList1: never placed on the last day"},
    {"events.json", "/events/1/eventName", "迟到的公交",
     "events.json: events[1].eventName: \"迟到的公交\" is used twice"},
    {"events.json", "/events/0/motif", "moon", "events.json: events[0].motif: no pictures for \"moon\""},
    {"events.json", "/events/0/options/1", std::nullopt, "events.json: events[0].options: needs exactly two options"},
    {"events.json", "/events/0/options/0/addHealth", -5,
     "events.json: events[0].options[0].addHealth: must not be negative"},
    {"events.json", "/schedule/eventList3", json::array(), "events.json: schedule.eventList3: empty"},
    {"events.json", "/schedule/fullEvent", "nothing", "events.json: schedule.fullEvent: unknown event \"nothing\""},
    // characters, tutorial, player
    {"characters.json", "/characters/1/characterNum", 1, "characters.json: characters[1].characterNum: used twice"},
    {"characters.json", "/characters/0/characterNum", 10,
     "characters.json: characters[0].characterNum: must be 1 to 9"},
    {"tutorial.json", "/pages/0/body", std::nullopt, "tutorial.json: pages[0].body: missing"},
    {"player.json", "/handCurve/2", std::nullopt, "player.json: handCurve: needs exactly three knots"},
    {"player.json", "/NagEmoList/0", "happy", "player.json: NagEmoList[0]: not a negative kind"},
    {"player.json", "/grid/columns", 5, "player.json: grid: needs at least 24 tiles"},
    {"player.json", "/drawNum", 0, "player.json: drawNum: must be at least 1"},
    {"player.json", "/arrowNodeNum", 40, "player.json: arrowNodeNum: must be 33 or less"},
    {"texts.json", "/endTurn/en", std::nullopt, "texts.json: endTurn.en: missing"},
    {"glossary.json", "/terms/1/id", "echo", "glossary.json: terms[1].id: used twice"},
    {"glossary.json", "/terms/0/en/forms/0", "Echo", "glossary.json: terms[0].en.forms[0]: must be lower case"},
    {"glossary.json", "/terms/0/zh/forms", json::array(), "glossary.json: terms[0].zh.forms: empty"},
};

// Makes one test per row, named by its index from 0, so the test ending in /6 is the seventh row
// of kEdits.
INSTANTIATE_TEST_SUITE_P(Edits, ContentErrors, testing::ValuesIn(kEdits));

TEST(ContentFiles, AMissingOrUnreadableFileIsNamed) {
    std::map<std::string, std::string> text;
    for (const auto& f : EmbeddedFiles()) text[std::string(f.name)] = std::string(f.bytes, f.size);
    // A separate copy, so that text still holds texts.json for the second check.
    auto without = text;
    without.erase("texts.json");
    EXPECT_EQ(ErrorOf(Fixture(without)), "texts.json: missing file");
    // Cut off inside the array, so it fails as JSON before any field is looked at.
    text["cards.json"] = "{\"cards\": [";
    EXPECT_EQ(ErrorOf(Fixture(text)), "cards.json: not valid JSON");
}

// The baseline for the rows above: since the untouched files parse, an error there comes from the
// edit.
TEST(ContentFiles, TheShippedContentIsAccepted) { EXPECT_NO_THROW(ParseContent(EmbeddedFiles())); }

}  // namespace
