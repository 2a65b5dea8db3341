#include "app/EntityPattern.h"

#include "platform/Scene.h"

namespace {
// The segment before the first '/', and the rest after it.
std::string_view Head(std::string_view& rest) {
    auto slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    return head;
}
}  // namespace

bool PathMatches(std::string_view pattern, std::string_view path) {
    bool morePattern = true, morePath = true;
    while (morePattern && morePath) {
        morePattern = pattern.find('/') != std::string_view::npos;
        morePath = path.find('/') != std::string_view::npos;
        std::string_view want = Head(pattern), have = Head(path);
        if (want != "*" && want != have) return false;
    }
    return morePattern == morePath;
}

Entity* FindActiveByPattern(const Scene& scene, std::string_view pattern) {
    Entity* found = nullptr;
    scene.Visit([&](Entity& e) {
        // Shrunk to nothing (a closed panel's button), it is not there to be clicked.
        const Vec3 scale = e.lossyScale();
        if (e.activeInHierarchy() && scale.x != 0 && scale.y != 0 && PathMatches(pattern, scene.PathOf(e))) found = &e;
        return !found;
    });
    return found;
}
