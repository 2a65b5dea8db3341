// Engine-internal: path segments "name" or "name#n" (the n-th sibling of that name, from 1).
#pragma once
#include <string>
#include <string_view>
#include <vector>

class Entity;

namespace scenepath {
Entity* FindChild(const std::vector<Entity*>& siblings, std::string_view segment);
/// Follows "a/b/c" from a list of siblings.
Entity* Follow(const std::vector<Entity*>& start, std::string_view path);
/// The segment that finds `e` among `siblings`.
std::string SegmentOf(const Entity& e, const std::vector<Entity*>& siblings);
}  // namespace scenepath
