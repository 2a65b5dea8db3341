/*
 * Walks parsed JSON while carrying the file name and the path of each value. At, Items and Members
 * hand out child nodes with a longer path, and the typed getters check the JSON type before
 * converting. Any mismatch ends in Fail, which throws a ContentError, so code after a failed check
 * never runs.
 */
#include "scenes/content/Reader.h"

#include <algorithm>

namespace content {

// Only the address of the value is kept, so the JSON document must outlive every node made from
// it.
Node::Node(const nlohmann::json& value, std::string file, std::string path)
    : m_value(&value), m_file(std::move(file)), m_path(std::move(path)) {}

void Node::Fail(const std::string& what) const {
    throw ContentError(m_path.empty() ? m_file + ": " + what : m_file + ": " + m_path + ": " + what);
}

// A value that is not an object simply has no members here, whereas At fails on it. A member set
// to null counts as present.
bool Node::Has(std::string_view key) const { return m_value->is_object() && m_value->contains(key); }

Node Node::At(std::string_view key) const {
    if (!m_value->is_object()) Fail("expected an object");
    // The root has an empty path and adds no dot: "cards" from the root, "cards[3].arrowType" from
    // an element.
    std::string path = m_path.empty() ? std::string(key) : m_path + "." + std::string(key);
    auto it = m_value->find(key);
    // The temporary node exists only to put the absent member's path into the message; its value
    // is not used.
    if (it == m_value->end()) Node(*m_value, m_file, path).Fail("missing");
    return Node(*it, m_file, path);
}

std::vector<Node> Node::Items() const {
    if (!m_value->is_array()) Fail("expected a list");
    std::vector<Node> items;
    for (std::size_t i = 0; i < m_value->size(); ++i)
        items.emplace_back((*m_value)[i], m_file, m_path + "[" + std::to_string(i) + "]");
    return items;
}

std::vector<std::pair<std::string, Node>> Node::Members() const {
    if (!m_value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Node>> members;
    for (auto it = m_value->begin(); it != m_value->end(); ++it) members.emplace_back(it.key(), At(it.key()));
    return members;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (!m_value->is_object()) Fail("expected an object");
    for (auto it = m_value->begin(); it != m_value->end(); ++it)
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) At(it.key()).Fail("unknown field");
}

// A number written with a fraction part, even 2.0, is refused.
int Node::Int() const {
    if (!m_value->is_number_integer()) Fail("expected a whole number");
    return m_value->get<int>();
}

// Whole numbers are accepted as well, so 2 reads as 2.0.
float Node::Float() const {
    if (!m_value->is_number()) Fail("expected a number");
    return m_value->get<float>();
}

bool Node::Bool() const {
    if (!m_value->is_boolean()) Fail("expected true or false");
    return m_value->get<bool>();
}

std::string Node::String() const {
    if (!m_value->is_string()) Fail("expected a text");
    auto s = m_value->get<std::string>();
    if (s.empty()) Fail("empty text");
    return s;
}

// Both languages are required and a third one is refused.
LocalText Node::Text() const {
    AllowOnly({"zh", "en"});
    return {At("zh").String(), At("en").String()};
}

Vec2 Node::Vector2() const {
    auto items = Items();
    if (items.size() != 2) Fail("expected [x, y]");
    return {items[0].Float(), items[1].Float()};
}

Vec3 Node::Vector3() const {
    auto items = Items();
    if (items.size() != 3) Fail("expected [x, y, z]");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

// Enum casts this index straight to the enumeration, so the names must stand in the order of the
// enumerators, counted from 0.
int Node::EnumIndex(std::span<const char* const> names) const {
    std::string s = String();
    auto it = std::find(names.begin(), names.end(), s);
    if (it == names.end()) Fail("unknown value \"" + s + "\"");
    return static_cast<int>(it - names.begin());
}

}  // namespace content
