// The hand-built test scenes put their entities at the game scene's paths (scenes/SceneNames.h),
// so the names are typed once: each missing segment of a path is made on the way down.
#pragma once
#include <string>
#include <string_view>

#include "platform/Scene.h"

inline Entity& CreateAtPath(Scene& s, std::string_view path) {
    Entity* parent = nullptr;
    for (std::size_t from = 0;;) {
        const std::size_t slash = path.find('/', from);
        const std::string_view upTo = path.substr(0, slash);
        Entity* at = s.Find(upTo);
        if (!at) at = &s.Create(std::string(path.substr(from, slash - from)), parent);
        if (slash == std::string_view::npos) return *at;
        parent = at;
        from = slash + 1;
    }
}
