// The parser of scripts: one table row per command says what its arguments are, and every
// number is checked here so that the player meets only sound commands.
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/FileRead.h"
#include "platform/Key.h"

namespace {

using Kind = ScriptCommand::Kind;

// Far more than any script a person or a tool writes; a bigger file is a mistake.
constexpr std::size_t kMaxScriptBytes = 4u << 20;

enum class Args { None, Seconds, Count, Point, Drag, Text, KeyName };

struct Row {
    std::string_view name;
    Kind kind;
    Args args;
    std::string_view help;  // for the manual page
};

constexpr Row rows[] = {
    {"wait", Kind::Wait, Args::Seconds, "let S seconds of game time pass"},
    {"frames", Kind::Frames, Args::Count, "let N frames pass"},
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
};

// What follows a command's name, as its usage shows it.
std::string_view Shape(const Row& row) {
    static constexpr std::string_view shapes[] = {"", "S", "N", "X Y", "X1 Y1 X2 Y2 S", "", "NAME"};
    if (row.args != Args::Text) return shapes[static_cast<int>(row.args)];
    return row.kind == Kind::ClickEntity ? "PATH" : "FILE";
}

constexpr std::string_view blanks = " \t\r";

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string Quoted(std::string_view word) { return std::string(1, '\'').append(word).append(1, '\''); }

std::string_view Trim(std::string_view s) {
    auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string_view StripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || blanks.find(line[i - 1]) != std::string_view::npos)) return line.substr(0, i);
    return line;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    while (!(s = Trim(s)).empty()) {
        auto end = std::min(s.find_first_of(blanks), s.size());
        words.push_back(s.substr(0, end));
        s = s.substr(end);
    }
    return words;
}

std::optional<double> Number(std::string_view word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The reason a line's arguments are bad, or empty when they are sound.
std::string ReadArgs(const Row& row, std::string_view rest, ScriptCommand& out) {
    std::string usage = std::string(row.name);
    if (row.args == Args::Text) {
        out.text = Trim(rest);
        return out.text.empty() ? usage + " needs a " + (row.kind == Kind::ClickEntity ? "path" : "file name") : "";
    }
    if (row.args == Args::KeyName) {
        out.text = Trim(rest);
        if (KeyFromName(out.text)) return {};
        return (out.text.empty() ? usage + " needs a key" : Quoted(out.text) + " is no key") + " (one of " +
               std::string(KeyNames()) + ")";
    }
    if (row.args != Args::None) usage.append(" ").append(Shape(row));
    auto words = Words(rest);
    std::size_t wanted = row.args == Args::None ? 0 : row.args == Args::Point ? 2 : row.args == Args::Drag ? 5 : 1;
    if (words.size() != wanted) return "expected '" + usage + "'";
    for (auto word : words) {
        auto value = Number(word);
        if (!value) return Quoted(word) + " is not a number (expected '" + usage + "')";
        // The game reads every number as a float: one beyond its range would turn infinite.
        if (std::fabs(*value) > std::numeric_limits<float>::max())
            return Quoted(word) + " is too large (expected '" + usage + "')";
        out.numbers.push_back(*value);
    }
    double last = out.numbers.empty() ? 0 : out.numbers.back();
    bool timed = row.args == Args::Seconds || row.args == Args::Drag;
    if (timed && last < 0) return "seconds must be 0 or more";
    if (row.args == Args::Count && (last < 0 || last != std::floor(last) || last > 1e9))
        return "frames must be a whole number from 0 to 1000000000";
    return {};
}

}  // namespace

ParsedScript ParseScript(std::string_view source, const std::string& name) {
    ParsedScript result;
    // Editors on some systems start a UTF-8 file with a byte order mark.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    int lineNumber = 0;
    while (!source.empty()) {
        auto end = std::min(source.find('\n'), source.size());
        std::string_view line = Trim(StripComment(source.substr(0, end)));
        source = source.substr(std::min(end + 1, source.size()));
        ++lineNumber;
        if (line.empty()) continue;
        auto nameEnd = std::min(line.find_first_of(blanks), line.size());
        std::string_view word = line.substr(0, nameEnd);
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (r.name == word) row = &r;
        std::string why;
        ScriptCommand command{row ? row->kind : Kind::Quit, lineNumber, {}, {}};
        if (!row) why = "unknown command '" + std::string(word) + "'";
        else why = ReadArgs(*row, line.substr(nameEnd), command);
        if (!why.empty()) {
            result.commands.clear();
            result.error = name + ":" + std::to_string(lineNumber) + ": " + why;
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

std::vector<ScriptCommandDoc> ScriptCommandDocs() {
    std::vector<ScriptCommandDoc> docs;
    for (const Row& row : rows) docs.push_back({row.name, Shape(row), row.help});
    return docs;
}

ParsedScript LoadScript(const std::string& path) {
    const FileText file = ReadRegularFile(path, kMaxScriptBytes);
    switch (file.status) {
        case FileText::Status::ok: return ParseScript(file.text, path);
        case FileText::Status::notRegular: return {{}, "the script '" + path + "' is not a regular file"};
        case FileText::Status::tooLarge:
            return {{}, "the script '" + path + "' is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB"};
        default: return {{}, "cannot read the script '" + path + "'"};
    }
}
