#pragma once

#include <memory>
#include <optional>

#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

namespace tesk {

/// A way from arrays of one type to arrays of another.
class COSConversion {
public:
    virtual ~COSConversion() = default;

    /// A new array of the target type, or none where `array` does not denote one.
    virtual std::optional<ryArray> convert(ryArray const& array) const = 0;
};

/// The conversions that libraries have added to the host's own, at most one per pair of types.
class COSTypeRepository {
public:
    /// Null if there is none. Every conversion lives as long as the process.
    static COSConversion const* getConversion(COSInterned from, COSInterned to);

    /// Takes the place of the pair's earlier conversion, which comes back if this one is withdrawn.
    static void addConversion(COSInterned from, COSInterned to, std::unique_ptr<COSConversion> conversion);

    /// How many conversions are added and not withdrawn: what `withdrawSince` takes.
    static std::size_t added();
    /// Withdraws the conversions added since `added()` gave `count`, which stay alive. Allocates nothing.
    static void withdrawSince(std::size_t count) noexcept;
};

}  // namespace tesk
