/*
 * Turns week records into JSON and back. Fields names each member once and serves both directions,
 * so writer and reader cannot drift apart; a new member of the record needs one line there.
 */
#include "app/autoplay/WeekJson.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace {
// The fields of a record, once, for both directions.
template <bool kWrite, class Json, class Record>
void Fields(Json& j, Record& w) {
    // Writing creates the key, while at() throws when it is missing, so a line lacking any field
    // is rejected as a whole.
    auto field = [&](const char* name, auto& value) {
        if constexpr (kWrite)
            j[name] = value;
        else
            j.at(name).get_to(value);
    };
    field("seed", w.seed);
    field("bot", w.bot);
    field("ending", w.ending);
    field("death", w.death);
    field("backToMenu", w.backToMenu);
    field("stall", w.stall);
    field("lastDay", w.lastDay);
    field("answered", w.answered);
    field("charactersPicked", w.charactersPicked);
    field("cardsPlayed", w.cardsPlayed);
    field("nights", w.nights);
    field("swaps", w.swaps);
    field("healthAfterSleep", w.healthAfterSleep);
    field("seconds", w.seconds);
    field("warnings", w.warnings);
}
}  // namespace

// dump() without an indent gives a single line and escapes line breaks inside strings, so a
// newline can end each record in the pipe.
std::string ToJsonLine(const WeekRecord& week) {
    nlohmann::json j;
    Fields<true>(j, week);
    return j.dump();
}

std::optional<WeekRecord> FromJsonLine(const std::string& line) {
    try {
        const nlohmann::json j = nlohmann::json::parse(line);
        WeekRecord week;
        Fields<false>(j, week);
        return week;
    } catch (const nlohmann::json::exception&) {
        // Broken JSON, a missing key and a value of the wrong type all end here.
        return std::nullopt;
    }
}

bool WriteReport(const std::string& path, const std::vector<WeekRecord>& weeks) {
    std::ofstream out(path);
    out << "{\"weeks\": [\n";
    for (std::size_t i = 0; i < weeks.size(); ++i)
        out << "  " << ToJsonLine(weeks[i]) << (i + 1 < weeks.size() ? ",\n" : "\n");
    out << "]}\n";
    // A failed open or write leaves the stream in a failed state, so one check after the flush
    // covers them all.
    return static_cast<bool>(out.flush());
}
