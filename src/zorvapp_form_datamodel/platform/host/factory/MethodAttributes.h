#pragma once

#include <cstdint>

namespace tesk::factory {

/// The attribute word of a method.
struct MethodAttributes {
    enum Bit : std::uint32_t {
        Unlocked = 0x1,
        Hidden = 0x2,
        Sealed = 0x4,
        Static = 0x8,
        Abstract = 0x10,
        Destructible = 0x20,
        OverridesAllSignatures = 0x200,
        Instance = 0x1000,  ///< a plain function wants the object as its first argument
    };

    /// Where the three bits of the member access start.
    static constexpr unsigned accessBit = 6;

    constexpr bool has(Bit bit) const noexcept { return (word & bit) != 0; }

    std::uint32_t word = 0;
};

}  // namespace tesk::factory
