// Header lines are few and each has its own kind of value, so each has its own reader.
#include "app/ScriptHeader.h"

#include "app/ParseInteger.h"

namespace {
// Gives the usage in the same words as the errors for commands, so both kinds of line read alike.
std::string Expected(std::string_view usage) { return "expected '" + std::string(usage) + "'"; }

// The field itself remembers whether its line was seen, so a repeat is refused even when it has
// the same value. That test comes before the one on the value: a second, badly written line is
// reported as a second line. A bad value leaves the field unset.
template <class T>
std::string Once(std::optional<T>& field, std::string_view word, std::optional<T> value, std::string_view usage) {
    if (field) return "a second '" + std::string(word) + "' line";
    if (!value) return Expected(usage);
    field = value;
    return {};
}

// The order of the two words decides the meaning: `lang` passes "zh" then "en", so "en" gives true
// for `english`.
std::optional<bool> Flag(const std::vector<std::string_view>& w, std::string_view no, std::string_view yes) {
    if (w.size() != 1 || (w[0] != no && w[0] != yes)) return std::nullopt;
    return w[0] == yes;
}

// No words give an empty map, not nullopt: the line is sound and says that nothing is stored. One
// bad word refuses the whole line, and a key given twice keeps its last value.
std::optional<std::map<std::string, int>> Settings(const std::vector<std::string_view>& words) {
    std::map<std::string, int> values;
    for (std::string_view w : words) {
        auto eq = w.find('=');
        // "=3" has no key and "a" has no value; both are refused.
        auto value = eq == std::string_view::npos || eq == 0 ? std::nullopt : ParseInteger<int>(w.substr(eq + 1));
        if (!value) return std::nullopt;
        values[std::string(w.substr(0, eq))] = *value;
    }
    return values;
}
}  // namespace

std::optional<std::string> ScriptHeader::Read(std::string_view word, const std::vector<std::string_view>& w) {
    // Arguments are evaluated before this counts the words, which is why the calls below guard
    // w[0] against an empty list themselves.
    auto one = [&]<class T>(std::optional<T> parsed) { return w.size() == 1 ? parsed : std::nullopt; };
    if (word == "seed") return Once(seed, word, one(ParseInteger<std::uint64_t>(w.empty() ? "" : w[0])), "seed N");
    if (word == "lang") return Once(english, word, Flag(w, "zh", "en"), "lang en|zh");
    if (word == "input") return Once(touch, word, Flag(w, "mouse", "touch"), "input mouse|touch");
    auto within = [&](int least, int most) {
        auto v = one(ParseInteger<int>(w.empty() ? "" : w[0]));
        return v && *v >= least && *v <= most ? v : std::nullopt;
    };
    if (word == "speed") return Once(speed, word, within(1, 3), "speed 1|2|3");
    if (word == "scene") return Once(scene, word, within(0, 1), "scene 0|1");
    if (word == "window") {
        auto side = [&](std::size_t i) {
            // The count is checked before w[i] is touched, so "window 800" fails without reading
            // past the end.
            auto v = w.size() == 2 ? ParseInteger<int>(w[i]) : std::nullopt;
            return v && *v >= 1 && *v <= 16384 ? v : std::nullopt;
        };
        auto wide = side(0), high = side(1);
        // `width` stands for the pair in the test for a second line, and it is set only when both
        // sides are sound. `height` follows after that, so the two are set together or not at all.
        if (std::string why = Once(width, word, wide && high ? wide : std::nullopt, "window W H"); !why.empty())
            return why;
        height = high;
        return std::string();
    }
    if (word == "settings") return Once(settings, word, Settings(w), "settings [KEY=VALUE ...]");
    // Tells ParseScript that the word isn't a header line, which it then reports as an unknown
    // command.
    return std::nullopt;
}

// Unset fields write nothing, so they are still unset when the text is read back. Words and order
// of values must match what Read accepts.
std::string ScriptHeader::Text() const {
    std::string text;
    if (seed) text += "seed " + std::to_string(*seed) + "\n";
    if (english) text += std::string("lang ") + (*english ? "en" : "zh") + "\n";
    if (touch) text += std::string("input ") + (*touch ? "touch" : "mouse") + "\n";
    if (speed) text += "speed " + std::to_string(*speed) + "\n";
    if (scene) text += "scene " + std::to_string(*scene) + "\n";
    if (width && height) text += "window " + std::to_string(*width) + " " + std::to_string(*height) + "\n";
    // An empty map still writes a bare `settings` line; without it, "nothing stored" would read
    // back as "not given".
    if (settings) {
        text += "settings";
        // std::map goes through its keys in sorted order, so equal settings give equal text.
        for (const auto& [key, value] : *settings) text += " " + key + "=" + std::to_string(value);
        text += "\n";
    }
    return text;
}
