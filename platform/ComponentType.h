// Engine-internal: small integer ids for the dynamic types of components, so that finding a
// component of a type compares integers on every frame; dynamic_cast answers once per type.
#pragma once
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"

namespace detail {
/// The same id for every object of one dynamic type; ids count up from 0.
int TypeIdOf(const std::type_info& type);

template <class T>
int TypeIdOf() {
    static const int id = TypeIdOf(typeid(T));
    return id;
}

/// True when `c` (not null) is a T or derived from T (or, for T not a component, also a T).
template <class T>
bool IsA(const Component* c) {
    const int id = c->typeId();
    if (id == TypeIdOf<T>()) return true;
    if constexpr (std::is_final_v<T>) {
        return false;
    } else {
        // Per concrete type: 0 not asked yet, 1 a T, -1 not a T.
        static std::vector<signed char> known;
        if (static_cast<std::size_t>(id) >= known.size()) known.resize(static_cast<std::size_t>(id) + 1);
        auto& k = known[static_cast<std::size_t>(id)];
        if (!k) k = dynamic_cast<const T*>(c) ? 1 : -1;
        return k > 0;
    }
}

/// `c` as a T, or nullptr.
template <class T>
T* As(Component* c) {
    if (!c || !IsA<T>(c)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);
    }
}
}  // namespace detail
