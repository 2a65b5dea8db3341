// Finding entities by their names along a path.
#include "platform/ScenePath.h"

#include <charconv>

#include "platform/Entity.h"

namespace scenepath {
// Resolves slash-separated names to entities and gives back the segment that names one. Follow
// hands each segment to FindChild, and the children of the entity found become the next list to
// search. SegmentOf counts namesakes in the same list order as FindChild, so their numbers agree.
Entity* FindChild(const std::vector<Entity*>& siblings, std::string_view segment) {
    int wanted = 1;
    if (auto hash = segment.rfind('#'); hash != std::string_view::npos && hash + 1 < segment.size()) {
        int n = 0;
        auto [ptr, ec] = std::from_chars(segment.data() + hash + 1, segment.data() + segment.size(), n);
        // The suffix counts only when all of it is a number from 1 up: "door#2" seeks the second
        // "door", but "door#0" stays a whole name.
        if (ec == std::errc{} && ptr == segment.data() + segment.size() && n >= 1) {
            wanted = n;
            segment = segment.substr(0, hash);
        }
    }
    for (Entity* e : siblings)
        if (e->name == segment && --wanted == 0) return e;
    return nullptr;
}

Entity* Follow(const std::vector<Entity*>& start, std::string_view path) {
    const std::vector<Entity*>* level = &start;
    Entity* found = nullptr;
    while (!path.empty()) {
        const auto slash = path.find('/');
        found = FindChild(*level, path.substr(0, slash));
        if (!found) return nullptr;
        level = &found->children();
        // An empty rest ends the loop, so "a/" finds the same entity as "a".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

std::string SegmentOf(const Entity& e, const std::vector<Entity*>& siblings) {
    int n = 0;
    for (Entity* s : siblings) {
        if (s->name == e.name) ++n;
        if (s == &e) break;
    }
    return n > 1 ? e.name + "#" + std::to_string(n) : e.name;
}
}  // namespace scenepath
