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
    /// Null if there is none; valid until it is replaced.
    static COSConversion const* getConversion(COSInterned from, COSInterned to);

    /// Takes the place of the pair's earlier conversion, which is deleted.
    static void addConversion(COSInterned from, COSInterned to, std::unique_ptr<COSConversion> conversion);
};

}  // namespace tesk
