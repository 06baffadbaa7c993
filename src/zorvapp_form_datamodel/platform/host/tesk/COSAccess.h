#pragma once

#include <cstdint>

namespace tesk {

/// Who is meant to use a member.
enum class COSAccess { Public = 0, Private = 1, Protected = 2, Internal = 5 };

/// Reads an access from the three bits of a word that start at `lowestBit`; the narrowest access wins.
constexpr COSAccess accessFromBits(std::uint32_t word, unsigned lowestBit) {
    std::uint32_t const bits = word >> lowestBit;
    if (bits & 0b010) return COSAccess::Private;
    if (bits & 0b100) return COSAccess::Protected;
    return bits & 0b001 ? COSAccess::Internal : COSAccess::Public;
}

}  // namespace tesk
