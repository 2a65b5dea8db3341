// Finding an entity by a path pattern: the dump's paths ("Canvas/卡牌#2"), where a `*`
// segment matches any one segment.
#pragma once
#include <string_view>

class Entity;
class Scene;

bool PathMatches(std::string_view pattern, std::string_view path);
/// The first entity in tree order that is active in the hierarchy, not shrunk to a world
/// scale of 0, and matches; or nullptr.
Entity* FindActiveByPattern(const Scene& scene, std::string_view pattern);
