#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <boost/uuid/uuid.hpp>

#include "zorvapp_form_datamodel/platform/framework/Hash.h"

namespace kz::zero {

/// A fresh random UUID, from a generator that each thread seeds once.
boost::uuids::uuid generateUuid();

/// The 36-character form, in lower case.
std::string formatUuid(boost::uuids::uuid const& uuid);

/// Reads the 36-character form; nothing for any other text.
std::optional<boost::uuids::uuid> parseUuid(std::string_view text);

namespace services::hashers {

template <class T, class = void>
struct KZ0Hasher;

template <>
struct KZ0Hasher<boost::uuids::uuid> {
    std::size_t operator()(boost::uuids::uuid const& uuid) const noexcept {
        std::size_t halves[2];
        std::memcpy(halves, uuid.begin(), sizeof halves);
        // Callers may number their UUIDs by hand, so every byte has to reach the low bits.
        std::size_t const mixed = combineHash(combineHash(0, halves[0]), halves[1]);
        return mixed ^ (mixed >> 32);
    }
};

}  // namespace services::hashers
}  // namespace kz::zero
