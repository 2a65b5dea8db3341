// Engine-internal: the built-in components the frame visits on every entity, as bits of a
// mask each entity keeps, so that a pass skips an entity without looking at its components.
// The same mask holds the hook:: bits of its behaviours (Behaviour.h), from bit 16 up.
#pragma once
#include "platform/ComponentType.h"
#include "platform/Components.h"

namespace framekind {
template <class C>
inline constexpr unsigned bit = 0;
template <>
inline constexpr unsigned bit<Slider> = 1u << 0;
template <>
inline constexpr unsigned bit<Particles> = 1u << 1;
template <>
inline constexpr unsigned bit<AudioSource> = 1u << 2;
template <>
inline constexpr unsigned bit<Animator> = 1u << 3;
template <>
inline constexpr unsigned bit<TriggerArea> = 1u << 4;

template <class... C>
unsigned BitsOf(const Component* c) {
    return ((detail::IsA<C>(c) ? bit<C> : 0u) | ...);
}

/// The bits of every kind `c` is (derived types included).
inline unsigned Of(const Component* c) { return BitsOf<Slider, Particles, AudioSource, Animator, TriggerArea>(c); }
}  // namespace framekind
