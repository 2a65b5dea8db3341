#include "脚本/事件/TypedText.h"

namespace {
/// A continuation byte of a UTF-8 sequence (10xxxxxx) starts no character.
bool StartsChar(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

int CharCount(const std::string& text) {
    int count = 0;
    for (char c : text)
        if (StartsChar(c)) ++count;
    return count;
}

std::string FirstChars(const std::string& text, int n) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!StartsChar(text[i])) continue;
        if (seen++ == n) return text.substr(0, i);
    }
    return text;
}
