/*
 * Maps keys to names and back through one table indexed by the value of Key, so both must keep the
 * same order.
 */
#include "platform/Key.h"

namespace {
constexpr std::string_view names[] = {"space", "e", "escape", "enter", "tab", "left", "right", "1", "2"};
// Checks the count only, not the order.
static_assert(std::size(names) == static_cast<std::size_t>(Key::Count));
}  // namespace

std::string_view KeyName(Key key) { return names[static_cast<std::size_t>(key)]; }

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (names[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view KeyNames() { return "space, e, escape, enter, tab, left, right, 1, 2"; }
