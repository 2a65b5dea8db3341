// Typing a text out character by character: counts and prefixes by characters (code points),
// never by bytes, so that a Chinese text never shows half a character.
#pragma once
#include <string>

/// The number of characters in a UTF-8 text.
int CharCount(const std::string& text);
/// The first `n` characters of a UTF-8 text (all of it when it has fewer).
std::string FirstChars(const std::string& text, int n);
