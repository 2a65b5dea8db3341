// A whole number that is the whole text, for the command line and the header of scripts.
#pragma once
#include <charconv>
#include <optional>
#include <string_view>

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
