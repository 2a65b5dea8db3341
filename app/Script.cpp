// The parser of scripts: one table row per command says what its arguments are, and every
// number is checked here so that the player meets only sound commands.
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/FileRead.h"
#include "platform/Input.h"
#include "platform/Key.h"

namespace {

using Kind = ScriptCommand::Kind;

// Far more than any script a person or a tool writes; a bigger file is a mistake.
constexpr std::size_t kMaxScriptBytes = 4u << 20;

// Lengths and Pixels are read as the floats the engine takes, so a recording's numbers come
// back bit for bit.
enum class Args { None, Seconds, Count, Point, Drag, Text, KeyName, Length, Pixel, Pixels, Size, KeyNames };

// ParseScript finds a row by its name, ReadArgs checks the line by `args`, and ScriptCommandDocs
// hands the same row to the manual, so a command's syntax and its help stay in one place.
struct Row {
    std::string_view name;
    Kind kind;
    Args args;
    std::string_view help;  // for the manual page
};

// Names must be unique here: the search in ParseScript runs through the whole table and keeps the
// last match. A name also hides a header line of the same name, since commands are looked up
// first.
constexpr Row rows[] = {
    {"wait", Kind::Wait, Args::Seconds, "let S seconds of game time pass"},
    {"frames", Kind::Frames, Args::Count, "let N frames pass (each DT seconds long, when given; the length holds on)"},
    {"move", Kind::Move, Args::Point, "move the pointer to (X, Y)"},
    {"press", Kind::Press, Args::None, "press the primary button where the pointer is"},
    {"release", Kind::Release, Args::None, "release the primary button"},
    {"click", Kind::Click, Args::Point, "hover at (X, Y) until a fixed step saw it, press for one frame, release"},
    {"drag", Kind::Drag, Args::Drag, "press at (X1, Y1), glide to (X2, Y2) in S seconds, release there"},
    {"touch", Kind::Touch, Args::Point, "a finger down at (X, Y) (touch input)"},
    {"lift", Kind::Lift, Args::None, "take the finger away"},
    {"key", Kind::Key, Args::KeyName,
     "press the key NAME for one frame, then let it go (space, e, escape, enter, tab, left, right, 1, 2)"},
    {"click-entity", Kind::ClickEntity, Args::Text,
     "click where the active entity at PATH is (* matches one segment, NAME#2 the second sibling of that name)"},
    {"dump", Kind::Dump, Args::Text, "write the state as JSON to FILE"},
    {"screenshot", Kind::Screenshot, Args::Text, "write a PNG of the frame to FILE"},
    {"quit", Kind::Quit, Args::None, "end the run"},
    {"frame", Kind::Frame, Args::Length, "let one frame pass (DT seconds long, when given; the length holds on)"},
    {"at", Kind::At, Args::Pixel, "the pointer to screen pixel (X, Y), from the next frame on"},
    {"trail", Kind::Trail, Args::Pixels, "one frame with the pointer at each screen pixel in turn"},
    {"down", Kind::Down, Args::None, "the button or finger down, from the next frame on"},
    {"up", Kind::Up, Args::None, "the button or finger up, from the next frame on"},
    {"mouse", Kind::Mouse, Args::None, "the input comes from the mouse, from the next frame on"},
    {"finger", Kind::Finger, Args::None, "the input comes from a touch, from the next frame on"},
    {"resize", Kind::Resize, Args::Size, "the screen is W x H pixels, from the next frame on"},
    {"keys", Kind::Keys, Args::KeyNames, "exactly these keys held, from the next frame on (none without a NAME)"},
#ifdef MOODWEEK_CRASH_COMMAND
    // Test builds only: the crash report is tested on a real crash.
    {"crash", Kind::Crash, Args::Text, "crash now by a signal, an exception or a failed check"},
#endif
};

// The words a shape takes (`most` 0: any number of pairs), and what follows a command's name
// as its usage shows it.
struct Shape {
    std::string_view usage;
    std::size_t least, most;
};
// Indexed by the number of the Args value, so the order must follow that enum: Args::Drag is 4 and
// finds the entry with five numbers. A value added to the enum needs its entry at the same place.
// The blank entry for Args::Text just holds the place, as Usage words that case itself.
constexpr Shape shapes[] = {
    {"", 0, 0},    {"S", 1, 1},          {"N [DT]", 1, 2}, {"X Y", 2, 2}, {"X1 Y1 X2 Y2 S", 5, 5},
    {"", 0, 0},    {"NAME", 1, 1},       {"[DT]", 0, 1},   {"X Y", 2, 2}, {"X1 Y1 [X2 Y2 ...]", 2, 0},
    {"W H", 2, 2}, {"[NAME ...]", 0, 9},
};
// Longer than any frame a back end gives; a longer one would leap over the game.
constexpr double longestFrame = 60;

// Commands that take free text share one Args value but mean different things by it, so their
// wording hangs on the kind instead.
std::string_view Usage(const Row& row) {
    if (row.args != Args::Text) return shapes[static_cast<int>(row.args)].usage;
    return row.kind == Kind::ClickEntity ? "PATH" : row.kind == Kind::Crash ? "signal|exception|check" : "FILE";
}

// '\r' is among the blanks because lines are cut at '\n' alone: a file with Windows line ends
// leaves a '\r' at the end of each line, which Trim then removes.
constexpr std::string_view blanks = " \t\r";

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string Quoted(std::string_view word) { return std::string(1, '\'').append(word).append(1, '\''); }

// The result is a view into the same text, not a copy. Once a first non-blank is found, a last one
// must exist too, so the second search needs no check.
std::string_view Trim(std::string_view s) {
    auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The '#' that picks a sibling has to survive: "click-entity A/B#2 # why" is cut to "click-entity
// A/B#2 ", and the caller trims the blank left over.
std::string_view StripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || blanks.find(line[i - 1]) != std::string_view::npos)) return line.substr(0, i);
    return line;
}

// The words are views into `s`, so they last as long as the text it points at. Where no blank
// follows the last word, std::min turns npos into the full size.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    while (!(s = Trim(s)).empty()) {
        auto end = std::min(s.find_first_of(blanks), s.size());
        words.push_back(s.substr(0, end));
        s = s.substr(end);
    }
    return words;
}

// The whole word has to be used up, so "1.5x" is refused, and so are "inf" and "nan", which
// from_chars reads as numbers. from_chars ignores the locale, so the decimal sign is a point on
// every system.
template <class T = double>
std::optional<double> Number(std::string_view word) {
    T value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// 2.5 differs from its floor 2 and fails; both bounds are allowed values.
bool Whole(double value, double least, double most) {
    return value >= least && value == std::floor(value) && value <= most;
}

std::string NoKey(std::string_view word) {
    return Quoted(word) + " is no key (one of " + std::string(KeyNames()) + ")";
}

// The reason a line's arguments are bad, or empty when they are sound.
std::string ReadArgs(const Row& row, std::string_view rest, ScriptCommand& out) {
    // Starts as the bare name, which the text and key errors use, and gets its argument pattern
    // further down for the "expected" messages.
    std::string usage = std::string(row.name);
    // The rest of the line is taken as one piece, so a path or file name may have blanks inside
    // it. Its meaning isn't checked here; whether an entity matches, for one, is known when the
    // player gets there.
    if (row.args == Args::Text) {
        out.text = Trim(rest);
        return out.text.empty() ? usage + " needs a " + (row.kind == Kind::ClickEntity ? "path" : "file name") : "";
    }
    // The player dereferences KeyFromName(text) without a test, so a name that isn't a key must be
    // stopped here.
    if (row.args == Args::KeyName) {
        out.text = Trim(rest);
        if (KeyFromName(out.text)) return {};
        return out.text.empty() ? usage + " needs a key (one of " + std::string(KeyNames()) + ")" : NoKey(out.text);
    }
    if (row.args != Args::None) usage.append(" ").append(Usage(row));
    if (row.args == Args::KeyNames) {
        // The names are folded into the bits of `keys`, so order and repeats make no difference.
        // The sum travels in `numbers` as a double, which holds every 32-bit value exactly, and
        // the player casts it back. A line without names still adds its entry, so numbers[0]
        // exists.
        InputState held;
        for (auto word : Words(rest)) {
            if (!KeyFromName(word)) return NoKey(word);
            held.SetKey(*KeyFromName(word), true);
        }
        out.numbers.push_back(held.keys);
        return {};
    }
    // The count of words is settled before any is read, and the checks below index numbers[0] and
    // numbers[1] on the strength of it.
    const Shape& shape = shapes[static_cast<int>(row.args)];
    auto words = Words(rest);
    bool pairs = shape.most == 0;
    if (words.size() < shape.least || (pairs ? words.size() % 2 != 0 : words.size() > shape.most))
        return "expected '" + usage + "'";
    for (auto word : words) {
        // A frame count stays a double; a frame's length and pixels are floats.
        bool asFloat = (row.args == Args::Count && !out.numbers.empty()) || row.args == Args::Length ||
                       row.args == Args::Pixel || row.args == Args::Pixels;
        // Reading straight into a float rounds the text once. In "frames 16777217 0.02" the count
        // stays a double, because a float can't hold 16777217, while 0.02 is read as a float.
        auto value = asFloat ? Number<float>(word) : Number(word);
        if (!value) return Quoted(word) + " is not a number (expected '" + usage + "')";
        // The game reads every number as a float: one beyond its range would turn infinite.
        if (std::fabs(*value) > std::numeric_limits<float>::max())
            return Quoted(word) + " is too large (expected '" + usage + "')";
        out.numbers.push_back(*value);
    }
    // Seconds and an optional frame length come last in their shapes, so this one value serves the
    // checks that follow; 0 stands in where a line has no numbers.
    double last = out.numbers.empty() ? 0 : out.numbers.back();
    bool timed = row.args == Args::Seconds || row.args == Args::Drag;
    if (timed && last < 0) return "seconds must be 0 or more";
    // The upper limit also keeps the count within the int the player casts it to.
    if (row.args == Args::Count && !Whole(out.numbers[0], 0, 1e9))
        return "frames must be a whole number from 0 to 1000000000";
    // "frames 100" has one number, a count; without the test on the size, that 100 would be
    // checked as a length and refused for being over 60.
    bool lengthGiven =
        (row.args == Args::Count && out.numbers.size() == 2) || (row.args == Args::Length && !out.numbers.empty());
    if (lengthGiven && (last < 0 || last > longestFrame)) return "a frame lasts from 0 to 60 seconds";
    if (row.args == Args::Size && !(Whole(out.numbers[0], 1, 16384) && Whole(out.numbers[1], 1, 16384)))
        return "a screen is 1 to 16384 whole pixels each way";
    return {};
}

}  // namespace

// All or nothing: the first bad line ends the parse, and the result then holds its error alone.
// Commands and header copy what they keep, so `source` needn't outlive the call.
ParsedScript ParseScript(std::string_view source, const std::string& name) {
    ParsedScript result;
    // Editors on some systems start a UTF-8 file with a byte order mark.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    int lineNumber = 0;
    while (!source.empty()) {
        // A last line without a newline gives npos, which becomes the rest of the text. The same
        // clamp below keeps substr from starting past the end: with "b" left, `end` is 1 and the
        // next start is 1, not 2.
        auto end = std::min(source.find('\n'), source.size());
        std::string_view line = Trim(StripComment(source.substr(0, end)));
        source = source.substr(std::min(end + 1, source.size()));
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // what an editor shows.
        ++lineNumber;
        if (line.empty()) continue;
        auto nameEnd = std::min(line.find_first_of(blanks), line.size());
        std::string_view word = line.substr(0, nameEnd);
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (r.name == word) row = &r;
        std::string why;
        // Quit merely fills the field when no row matched. Such a command is never stored: that
        // branch either goes on to the next line or sets `why`.
        ScriptCommand command{row ? row->kind : Kind::Quit, lineNumber, {}, {}};
        if (!row) {
            // Three outcomes: nullopt for a word the header doesn't know, "" for a sound line, or
            // the reason it is bad. A sound line that comes after a command has already changed
            // the header, which does no harm because the error drops the whole result.
            std::optional<std::string> header = result.header.Read(word, Words(line.substr(nameEnd)));
            if (header && header->empty() && !result.commands.empty())
                header = Quoted(word) + " belongs to the header, before the first command";
            if (header && header->empty()) continue;
            why = header ? *header : "unknown command '" + std::string(word) + "'";
        } else {
            why = ReadArgs(*row, line.substr(nameEnd), command);
        }
        if (!why.empty()) {
            // Commands and header read so far are thrown away, so a caller can't play half a
            // script. The message looks like "run.txt:3: why".
            result = ParsedScript{};
            result.error = name + ":" + std::to_string(lineNumber) + ": " + why;
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

namespace {
// The header's lines, which ScriptHeader reads: before the first command, each at most once.
constexpr ScriptCommandDoc headerLines[] = {
    {"seed", "N", "header: the seed of the run, unless --seed is given"},
    {"lang", "en|zh", "header: the language, unless --lang is given"},
    {"input", "mouse|touch", "header: mouse or touch mode, unless --touch is given"},
    {"speed", "1|2|3", "header: the game speed, unless --speed is given"},
    {"scene", "0|1", "header: the first scene, unless --scene is given"},
    {"window", "W H", "header: the screen in pixels, unless --window is given"},
    {"settings", "[KEY=VALUE ...]", "header: the stored settings, kept in memory, unless --settings is given"},
};
}  // namespace

// The crash row is left out even in builds that have it, so the list is the same in all of them.
// The views point into constant tables and stay valid for the whole run.
std::vector<ScriptCommandDoc> ScriptCommandDocs() {
    std::vector<ScriptCommandDoc> docs;
    for (const Row& row : rows)
        if (row.kind != Kind::Crash) docs.push_back({row.name, Usage(row), row.help});
    for (const ScriptCommandDoc& line : headerLines) docs.push_back(line);
    return docs;
}

ParsedScript LoadScript(const std::string& path) {
    // A file that can't be used comes back like a bad line, as a result with `error` set and no
    // commands, so callers have one thing to check; its message has no line number.
    const FileText file = ReadRegularFile(path, kMaxScriptBytes);
    switch (file.status) {
        case FileText::Status::ok: return ParseScript(file.text, path);
        case FileText::Status::notRegular: return {{}, "the script '" + path + "' is not a regular file", {}};
        case FileText::Status::tooLarge:
            return {
                {}, "the script '" + path + "' is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB", {}};
        default: return {{}, "cannot read the script '" + path + "'", {}};
    }
}
