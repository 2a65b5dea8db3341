// Type ids by std::type_index: looked up once per attached component, never per frame.
#include "platform/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace detail {
int TypeIdOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> ids;
    return ids.try_emplace(type, static_cast<int>(ids.size())).first->second;
}
}  // namespace detail
