// The picture registry's names and sizes, and the Sprite queries that read them.
#include "platform/SpriteRegistry.h"

#include <algorithm>
#include <vector>

namespace {
// Keeps pictures in one list whose index is the id a Sprite holds. Put fills the list, looking the
// name up first; Sprite's queries go through IndexOf or Find, and an unknown name or id gives an
// empty result. The list is made at the first call, so other statics may register during start-up.
std::vector<SpriteInfo>& Entries() {
    static std::vector<SpriteInfo> entries;
    return entries;
}

int IndexOf(std::string_view name) {
    auto& all = Entries();
    auto it = std::find_if(all.begin(), all.end(), [&](const SpriteInfo& e) { return e.name == name; });
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}
}  // namespace

int SpriteRegistry::Put(SpriteInfo info) {
    auto& all = Entries();
    int id = IndexOf(info.name);
    if (id >= 0) {
        // Reusing the slot lets Sprites that already hold this id see the new entry.
        all[id] = std::move(info);
        return id;
    }
    all.push_back(std::move(info));
    return static_cast<int>(all.size()) - 1;
}

int SpriteRegistry::Count() { return static_cast<int>(Entries().size()); }

const SpriteInfo* SpriteRegistry::Find(int id) {
    auto& all = Entries();
    // The pointer goes into the vector, so a Put that appends can invalidate it.
    return id >= 0 && id < static_cast<int>(all.size()) ? &all[id] : nullptr;
}

Sprite Sprite::Named(std::string_view name) { return Sprite{IndexOf(name)}; }

std::string Sprite::name() const {
    const SpriteInfo* e = SpriteRegistry::Find(id);
    return e ? e->name : std::string();
}

Vec2 Sprite::size() const {
    const SpriteInfo* e = SpriteRegistry::Find(id);
    return e ? e->worldSize : Vec2{};
}
