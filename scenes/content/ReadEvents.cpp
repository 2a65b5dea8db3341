// events.json: the desk events and their schedule (five pools and four special events).
#include <algorithm>
#include <set>

#include "scenes/content/Readers.h"

namespace content {
namespace {

// The picture pairs that the art provides.
constexpr std::string_view kMotifs[] = {"classroom", "library",  "canteen",  "playground", "exam",      "rain",
                                        "friends",   "homework", "music",    "art",        "sports",    "night",
                                        "home",      "bus",      "festival", "final",      "lunchAlone"};

// Length as the typing counts it: in 16-bit units.
std::size_t TypedLength(const std::string& utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The option hands its rewards over 0.4 s after its result starts typing, and the turn flow
// reads them once typing ends; a result typed faster would be read before it is handed over.
void CheckTypingTime(const Node& node, const LocalText& result, float delay) {
    constexpr float handOver = 0.4f, margin = 0.1f;
    struct Case {
        const std::string* text;
        float delay;
        const char* key;
    };
    for (Case c : {Case{&result.zh, delay, "zh"}, Case{&result.en, delay * 0.4f, "en"}})
        if ((TypedLength(*c.text) + 1) * c.delay < handOver + margin)
            node.At(c.key).Fail("too short: typed before its rewards are handed over");
}

std::vector<emotionType> Kinds(const Node& node, const char* key) {
    return node.Has(key) ? EnumList<emotionType>(node.At(key)) : std::vector<emotionType>{};
}

EventOption ReadOption(const Node& node, float resultDelay) {
    node.AllowOnly({"label", "result", "lock", "addHealth", "addDetermination", "allDamage", "isChooseCharacter",
                    "isRandomCharacter", "insList", "insList1"});
    EventOption o;
    o.label = node.At("label").Text();
    o.result = node.At("result").Text();
    CheckTypingTime(node.At("result"), o.result, resultDelay);
    o.lock = node.Has("lock") ? node.At("lock").Enum<lockType>() : lockType::none;
    o.addHealth = node.Int("addHealth", 0);
    o.addDetermination = node.Int("addDetermination", 0);
    o.allDamage = node.Int("allDamage", 0);
    for (const char* key : {"addHealth", "addDetermination", "allDamage"})
        if (node.Int(key, 0) < 0) node.At(key).Fail("must not be negative");
    o.isChooseCharacter = node.Bool("isChooseCharacter", false);
    o.isRandomCharacter = node.Bool("isRandomCharacter", false);
    o.insList = Kinds(node, "insList");
    o.insList1 = Kinds(node, "insList1");
    return o;
}

EventData ReadEvent(const Node& node, float resultDelay) {
    node.AllowOnly({"id", "eventName", "englishName", "text", "motif", "options"});
    EventData e;
    e.id = node.At("id").String();
    e.eventName = node.At("eventName").String();
    e.englishName = node.At("englishName").String();
    e.text = node.At("text").Text();
    e.motif = node.At("motif").String();
    if (std::find(std::begin(kMotifs), std::end(kMotifs), e.motif) == std::end(kMotifs))
        node.At("motif").Fail("no pictures for \"" + e.motif + "\"");
    auto options = node.At("options").Items();
    if (options.size() != 2) node.At("options").Fail("needs exactly two options");
    for (std::size_t i = 0; i < 2; ++i) e.options[i] = ReadOption(options[i], resultDelay);
    // Both options locked would leave the player no way on.
    if (e.options[0].lock != lockType::none && e.options[1].lock != lockType::none)
        node.At("options").Fail("both options are locked");
    return e;
}

bool Brings(const EventOption& o, emotionType kind, bool later) {
    const auto& list = later ? o.insList1 : o.insList;
    return std::find(list.begin(), list.end(), kind) != list.end();
}

// The week ends through the anxious emotion: only the final event brings it, and it must come
// at once, since emotions queued for later are dropped on the last day.
void CheckFinal(const Node& root, const Content& out) {
    auto nodes = root.At("events").Items();
    for (std::size_t i = 0; i < out.events.size(); ++i) {
        const EventData& e = out.events[i];
        bool final = e.id == out.schedule.FinalEvent;
        for (std::size_t k = 0; k < 2; ++k) {
            Node option = nodes[i].At("options").Items()[k];
            const EventOption& o = e.options[k];
            if (final && !Brings(o, emotionType::anxious, false))
                option.Fail("the final event must bring \"anxious\" in insList");
            if (final && !o.insList1.empty()) option.At("insList1").Fail("never placed on the last day");
            if (!final && (Brings(o, emotionType::anxious, false) || Brings(o, emotionType::anxious, true)))
                option.Fail("only the final event brings \"anxious\"");
        }
    }
}

std::string EventId(const Node& node, const Content& out) {
    std::string id = node.String();
    if (std::none_of(out.events.begin(), out.events.end(), [&](const EventData& e) { return e.id == id; }))
        node.Fail("unknown event \"" + id + "\"");
    return id;
}

void ReadSchedule(const Node& node, Content& out) {
    node.AllowOnly({"eventList1", "eventList2", "eventList3", "eventList4", "eventList5", "fullEvent", "FinalEvent",
                    "rewardEvent", "mentalEvent"});
    EventSchedule& s = out.schedule;
    for (std::size_t p = 0; p < 5; ++p) {
        Node pool = node.At("eventList" + std::to_string(p + 1));
        for (const Node& item : pool.Items()) s.eventList[p].push_back(EventId(item, out));
        if (s.eventList[p].empty()) pool.Fail("empty");
    }
    s.fullEvent = EventId(node.At("fullEvent"), out);
    s.FinalEvent = EventId(node.At("FinalEvent"), out);
    s.rewardEvent = EventId(node.At("rewardEvent"), out);
    s.mentalEvent = EventId(node.At("mentalEvent"), out);
}

}  // namespace

void ReadEvents(const Node& root, Content& out) {
    root.AllowOnly({"events", "schedule"});
    std::set<std::string> ids, names;
    for (const Node& node : root.At("events").Items()) {
        EventData e = ReadEvent(node, out.player.resultDelay);
        if (!ids.insert(e.id).second) node.At("id").Fail("\"" + e.id + "\" is used twice");
        // The event's entity is named after it, and the name is what records it.
        if (!names.insert(e.eventName).second) node.At("eventName").Fail("\"" + e.eventName + "\" is used twice");
        out.events.push_back(std::move(e));
    }
    ReadSchedule(root.At("schedule"), out);
    CheckFinal(root, out);
}

}  // namespace content
