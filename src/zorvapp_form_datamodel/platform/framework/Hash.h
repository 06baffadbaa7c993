#pragma once

#include <cstddef>
#include <functional>

namespace kz::zero {

/// Mixes `hash` into `seed`. The formula is part of the interface, so it does not follow Boost's from release to
/// release.
constexpr std::size_t combineHash(std::size_t seed, std::size_t hash) noexcept {
    constexpr std::size_t multiplier = 0xc6a4a7935bd1e995;
    hash *= multiplier;
    hash ^= hash >> 47;
    hash *= multiplier;
    return (seed ^ hash) * multiplier + 0xe6546b64;
}

/// The hash of a record, from its fields in order.
template <class... Field>
std::size_t hashFields(Field const&... fields) noexcept {
    std::size_t seed = 0;
    ((seed = combineHash(seed, std::hash<Field>()(fields))), ...);
    return seed;
}

/// The hash of a container, from its items in order; 0 when it is empty.
template <class Container>
std::size_t hashItems(Container const& items) noexcept {
    std::size_t seed = 0;
    for (auto const& item : items) seed = combineHash(seed, std::hash<typename Container::value_type>()(item));
    return seed;
}

}  // namespace kz::zero
