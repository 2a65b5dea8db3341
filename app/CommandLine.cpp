// Each option is a row of one table: its name, whether it takes a value, and how it sets
// the options; so --help, the parser and its errors cannot drift apart.
#include "app/CommandLine.h"

#include "app/ParseInteger.h"
#include "app/ScriptHeader.h"
#include "app/bot/Bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// A value that does not parse: the reason, for "--seed: 'x' is not a whole number".
using Setter = std::string (*)(Options&, std::string_view value);

// `set` is a plain function pointer, so the lambdas in Rows() cannot capture anything. An empty
// result means the value was stored.
struct Row {
    std::string_view name;
    std::string_view valueName;  // empty: a flag without a value
    std::string_view help;
    Setter set;
};

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string Quoted(std::string_view value) { return std::string(1, '\'').append(value).append(1, '\''); }

std::string SetLang(Options& o, std::string_view v) {
    if (v == "en")
        o.english = true;
    else if (v == "zh")
        o.english = false;
    else
        return Quoted(v) + " is not en or zh";
    return {};
}

// The test asks whether a number was read, not what it is, so seed 0 is accepted.
std::string SetSeed(Options& o, std::string_view v) {
    o.seed = ParseInteger<std::uint64_t>(v);
    return o.seed ? std::string() : Quoted(v) + " is not a whole number of 0 or more";
}

// from_chars stops at the first character that does not fit, so comparing `end` with the end of
// the text refuses "12s". It also reads "inf" and "nan", which is why isfinite is needed. A
// refused value leaves the field as it was.
std::string SetMaxSeconds(Options& o, std::string_view v) {
    double seconds = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(seconds) || seconds < 0)
        return Quoted(v) + " is not a number of seconds of 0 or more";
    o.maxSeconds = seconds;
    return {};
}

std::string SetScene(Options& o, std::string_view v) {
    if (v == "0")
        o.scene = 0;
    else if (v == "1")
        o.scene = 1;
    else
        return Quoted(v) + " is not 0 or 1";
    return {};
}

std::string SetSpeed(Options& o, std::string_view v) {
    auto speed = ParseInteger<int>(v);
    if (!speed || *speed < 1 || *speed > 3) return Quoted(v) + " is not 1, 2 or 3";
    o.speed = *speed;
    return {};
}

// Splits at the first 'x', so "800x600" becomes 800 and 600; with no 'x' both halves stay unset
// and the text is refused. Both halves are checked before either field is set, so a bad height
// never leaves a new width behind.
std::string SetWindow(Options& o, std::string_view v) {
    constexpr int largest = 16384;
    auto x = v.find('x');
    auto w = x == std::string_view::npos ? std::nullopt : ParseInteger<int>(v.substr(0, x));
    auto h = x == std::string_view::npos ? std::nullopt : ParseInteger<int>(v.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > largest || *h > largest)
        return Quoted(v) + " is not WIDTHxHEIGHT in pixels (1 to 16384 each)";
    o.windowWidth = *w;
    o.windowHeight = *h;
    return {};
}

// Serves --autoplay and --jobs. Both fields keep 0 for an option that was not given, so 0 is
// refused here rather than silently meaning that.
std::string SetCount(int& field, std::string_view v) {
    const auto n = ParseInteger<int>(v);
    if (!n || *n < 1) return Quoted(v) + " is not a whole number of 1 or more";
    field = *n;
    return {};
}

// The names come from kBotNames, but the error text spells them out and has to be changed along
// with it.
std::string SetBot(Options& o, std::string_view v) {
    if (std::find(std::begin(kBotNames), std::end(kBotNames), v) == std::end(kBotNames))
        return Quoted(v) + " is not random, greedy or planner";
    o.bot = v;
    return {};
}

// An empty string in these fields means the option was not given, so "--dump=" is refused instead
// of being taken as no dump at all.
std::string SetPath(std::string& field, std::string_view v) {
    if (v.empty()) return "the file name is empty";
    field = v;
    return {};
}

// Built on the first call and kept until the program ends, so pointers from FindRow stay valid.
// The order of the rows is the order --help prints them in.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"--lang", "en|zh", "language of the texts (default: from the locale)", SetLang},
        {"--touch", "", "touch mode",
         [](Options& o, std::string_view) {
             o.touch = true;
             return std::string();
         }},
        {"--seed", "N", "seed of the game's random draws (default: a fresh one)", SetSeed},
        {"--headless", "", "no window: run as fast as possible on a simulated clock",
         [](Options& o, std::string_view) {
             o.headless = true;
             return std::string();
         }},
        {"--script", "FILE", "input from a script instead of the user",
         [](Options& o, std::string_view v) { return SetPath(o.script, v); }},
        {"--max-seconds", "S", "quit after S seconds of game time", SetMaxSeconds},
        {"--dump", "FILE", "write the state as JSON at exit",
         [](Options& o, std::string_view v) { return SetPath(o.dump, v); }},
        {"--screenshot", "FILE", "write a PNG of the last frame at exit",
         [](Options& o, std::string_view v) { return SetPath(o.screenshot, v); }},
        {"--settings", "FILE", "settings file (default: in the user's config folder)",
         [](Options& o, std::string_view v) { return SetPath(o.settings, v); }},
        {"--record", "FILE", "write the run as a script that replays it (a window records anyway)",
         [](Options& o, std::string_view v) { return SetPath(o.record, v); }},
        {"--gallery", "DIR", "write a picture of every part of the game into DIR, then quit",
         [](Options& o, std::string_view v) { return SetPath(o.gallery, v); }},
        {"--scene", "0|1", "first scene: 0 the main menu (default), 1 the game", SetScene},
        {"--speed", "1|2|3", "game speed: 1 normal (default), 2 or 3 times as fast", SetSpeed},
        {"--fullscreen", "", "full screen window",
         [](Options& o, std::string_view) {
             o.fullscreen = true;
             return std::string();
         }},
        {"--window", "WxH", "window size in pixels (default 1280x720)", SetWindow},
        {"--autoplay", "N", "play N weeks headless with a bot, seeds from --seed (default 1) on, and print a summary",
         [](Options& o, std::string_view v) { return SetCount(o.autoplay, v); }},
        {"--bot", "random|greedy|planner", "autoplay's bot (default: greedy)", SetBot},
        {"--jobs", "J", "autoplay's processes (default: one per core)",
         [](Options& o, std::string_view v) { return SetCount(o.jobs, v); }},
        {"--report", "FILE", "autoplay: write every week's record as JSON",
         [](Options& o, std::string_view v) { return SetPath(o.report, v); }},
        {"--chart", "FILE", "autoplay: draw survival by day and health after each sleep as a PNG",
         [](Options& o, std::string_view v) { return SetPath(o.chart, v); }},
        {"--help", "", "show this help",
         [](Options& o, std::string_view) {
             o.help = true;
             return std::string();
         }},
        {"--version", "", "show the version",
         [](Options& o, std::string_view) {
             o.version = true;
             return std::string();
         }},
    };
    return rows;
}

const Row* FindRow(std::string_view name) {
    for (const Row& row : Rows())
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

bool LocalePrefersEnglish(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        // With LC_ALL empty, LC_MESSAGES unset and LANG "zh_CN.UTF-8", the loop reaches LANG and
        // returns false. A value shorter than two characters, such as "C", is compared whole and
        // means English.
        if (value && *value) return std::string_view(value).substr(0, 2) != "zh";
    }
    return true;
}

// Reads from left to right and stops at the first error, when the options before it are already
// set, so `error` must be looked at before `options`. A repeated option runs its setter again and
// the last value holds.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args, bool english) {
    ParsedCommandLine result;
    result.options.english = english;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Both "--seed 5" and "--seed=5".
        std::optional<std::string_view> inlineValue;
        // Only the first '=' separates name and value, so "--dump=a=b" names the file "a=b". `arg`
        // is cut down to the name for the lookup, while args[i] keeps the whole text for the
        // error.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Row* row = FindRow(arg);
        if (!row) {
            result.error = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + Quoted(args[i]);
            return result;
        }
        std::string_view value;
        if (row->valueName.empty()) {
            if (inlineValue) {
                result.error = std::string(row->name) + " takes no value";
                return result;
            }
        } else if (inlineValue) {
            // Taken as it stands, so a value that starts with "--" can be given after '='. A
            // single dash passes either way: "--max-seconds -5" reaches the setter, which refuses
            // it by its range.
            value = *inlineValue;
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // An option in the value's place means the value was forgotten.
            value = args[++i];
        } else {
            result.error = std::string(row->name) + " needs a value (" + std::string(row->valueName) + ")";
            return result;
        }
        // Keeps the table's name, so "--speed 1" and "--speed=1" are recorded alike. This lets
        // Given tell a default typed by the user from one left alone.
        result.options.given.emplace_back(row->name);
        if (std::string why = row->set(result.options, value); !why.empty()) {
            result.error = std::string(row->name) + ": " + why;
            return result;
        }
    }
    // These checks wait until all arguments are read, so "--jobs 4 --autoplay 10" works as well as
    // the other order. 0 and empty strings stand for options not given.
    const Options& o = result.options;
    if (!o.autoplay && (!o.bot.empty() || o.jobs || !o.report.empty() || !o.chart.empty()))
        result.error = "--bot, --jobs, --report and --chart go with --autoplay";
    else if (o.autoplay && (!o.script.empty() || !o.gallery.empty()))
        result.error = "--autoplay plays by itself: it takes no --script or --gallery";
    return result;
}

std::vector<OptionDoc> OptionDocs() {
    std::vector<OptionDoc> docs;
    for (const Row& row : Rows()) docs.push_back({row.name, row.valueName, row.help});
    return docs;
}

bool Options::Given(std::string_view name) const { return std::find(given.begin(), given.end(), name) != given.end(); }

// The command line wins over the header. The seed shows by itself whether it was set; the other
// fields have defaults, so Given has to tell: with --speed 1 typed, a header speed of 3 is
// ignored, though 1 is also the default.
void ApplyScriptHeader(const ScriptHeader& h, Options& o) {
    if (h.seed && !o.seed) o.seed = h.seed;
    if (h.english && !o.Given("--lang")) o.english = *h.english;
    if (h.touch && !o.Given("--touch")) o.touch = *h.touch;
    if (h.speed && !o.Given("--speed")) o.speed = *h.speed;
    if (h.scene && !o.Given("--scene")) o.scene = *h.scene;
    // A header with just one of the two sizes leaves the window as it is.
    if (h.width && h.height && !o.Given("--window")) {
        o.windowWidth = *h.width;
        o.windowHeight = *h.height;
    }
    if (h.settings && !o.Given("--settings")) o.storedSettings = h.settings;
}

std::string Usage() {
    std::string text = "Usage: moodweek [options]\n\nOptions:\n";
    for (const Row& row : Rows()) {
        std::string left = "  " + std::string(row.name);
        if (!row.valueName.empty()) left.append(" ").append(row.valueName);
        // Pads the left column to 22 characters, or one blank past a longer entry: "  --seed N" is
        // 10 long and grows to 22, "  --bot random|greedy|planner" is 29 and grows to 30.
        left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
        text += left + std::string(row.help) + "\n";
    }
    text.append("\n").append(headlessEnd).append("\n");
    return text;
}
