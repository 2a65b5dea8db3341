// The keys the game reads, by name: the same names serve scripts ("key space") and the log.
// Full screen (F11) stays with the window and is not one of them.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

enum class Key : std::uint8_t { Space, E, Escape, Enter, Tab, Left, Right, Num1, Num2, Count };

/// "space", "e", "escape", "enter", "tab", "left", "right", "1", "2".
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);
/// Every name, comma separated, for error messages.
std::string_view KeyNames();
