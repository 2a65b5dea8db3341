// A JSON value together with its file and its path inside the file, so that every complaint
// about the content names where it comes from ("cards.json: cards[3].arrowType: …").
#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/Content.h"

namespace content {

class Node {
public:
    Node(const nlohmann::json& value, std::string file, std::string path = {});

    [[noreturn]] void Fail(const std::string& what) const;
    const std::string& path() const { return m_path; }

    bool Has(std::string_view key) const;
    /// A required member of an object.
    Node At(std::string_view key) const;
    /// The elements of a required array.
    std::vector<Node> Items() const;
    /// The members of an object, in file order.
    std::vector<std::pair<std::string, Node>> Members() const;
    /// Refuses members other than these (a misspelt field is an error, not a silent default).
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string String() const;  ///< non-empty
    LocalText Text() const;      ///< {"zh": …, "en": …}, both non-empty
    Vec2 Vector2() const;        ///< [x, y]
    Vec3 Vector3() const;        ///< [x, y, z]
    template <class E>
    E Enum() const;

    int Int(std::string_view key, int fallback) const { return Has(key) ? At(key).Int() : fallback; }
    bool Bool(std::string_view key, bool fallback) const { return Has(key) ? At(key).Bool() : fallback; }
    std::string String(std::string_view key, std::string fallback) const {
        return Has(key) ? At(key).String() : fallback;
    }

private:
    int EnumIndex(std::span<const char* const> names) const;

    const nlohmann::json* m_value;
    std::string m_file;
    std::string m_path;
};

template <class E>
E Node::Enum() const {
    return static_cast<E>(EnumIndex(EnumNames(E{})));
}

/// A list of enumeration values: ["happy", "sad"].
template <class E>
std::vector<E> EnumList(const Node& node) {
    std::vector<E> values;
    for (const Node& item : node.Items()) values.push_back(item.Enum<E>());
    return values;
}

}  // namespace content
