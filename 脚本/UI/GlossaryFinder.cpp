/*
 * Finds terms by plain text search. The text is first stripped of tags, and lowered for English;
 * each term then gets the earliest position at which one of its forms matches, and these positions
 * give the order of the result.
 */
#include "脚本/UI/GlossaryFinder.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The cast matters: a byte of a Chinese character can be a negative char, which isalnum must not
// be given.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Tags become spaces, so "<b>Lock</b>" is still a word of its own; English goes lower case.
std::string Plain(std::string_view text, bool english) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        // Tested before '>' ends the tag, so the bracket itself is dropped too. A '<' that is
        // never closed swallows the rest of the text.
        if (!inTag) out += english ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
        if (c == '>') {
            inTag = false;
            out += ' ';
        }
    }
    return out;
}

// Where `form` ends when it starts at `at`, or npos; "#" takes one or more digits.
std::size_t MatchAt(const std::string& text, std::size_t at, std::string_view form) {
    // "draw #" at the start of "draw 12 cards" ends at 7: the digits are taken as one run.
    for (char f : form) {
        if (f == '#') {
            if (at >= text.size() || !IsDigit(text[at])) return std::string::npos;
            while (at < text.size() && IsDigit(text[at])) ++at;
        } else if (at >= text.size() || text[at] != f) {
            return std::string::npos;
        } else {
            ++at;
        }
    }
    return at;
}

std::size_t FirstMatch(const std::string& text, std::string_view form, bool english) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // With the check behind the match, this keeps "lock" from being found in "block" or
        // "locked". Chinese puts no spaces between words, so it skips both.
        if (english && at > 0 && IsWordChar(text[at - 1])) continue;
        const std::size_t end = MatchAt(text, at, form);
        if (end == std::string::npos) continue;
        if (english && end < text.size() && IsWordChar(text[end])) continue;
        return at;
    }
    return std::string::npos;
}

}  // namespace

// The result points into `terms`, so it holds only while that vector lives and is not changed.
std::vector<const GlossaryTerm*> FindTerms(const std::vector<GlossaryTerm>& terms, std::string_view text,
                                           bool english) {
    const std::string plain = Plain(text, english);
    std::vector<std::pair<std::size_t, const GlossaryTerm*>> found;
    for (const GlossaryTerm& term : terms) {
        // npos is the largest size_t, so any real match wins the min.
        std::size_t first = std::string::npos;
        for (const std::string& form : term.In(english).forms)
            first = std::min(first, FirstMatch(plain, form, english));
        if (first != std::string::npos) found.push_back({first, &term});
    }
    // Terms first named at the same place keep their order in `terms`.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const GlossaryTerm*> out;
    for (const auto& entry : found) out.push_back(entry.second);
    return out;
}
