#pragma once

#include <algorithm>
#include <span>

#include "zorvapp_form_datamodel/platform/host/tesk/COSClient.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSValue.h"

namespace tesk {

/// One call of a method, as its `invoke` sees it. The arguments are lent for the duration of the call.
struct COSCall {
    COSClient const& client;

    /// Of an instance method, the object comes first.
    std::span<COSValue const> arguments;

    /// A constructor finds the object under construction here.
    COSValue result = {};

    /// The host reads `result` only if this is not 0 after the call.
    int resultCount = 0;

    /// Raises InvalidValue for an argument that was not passed.
    COSValue slot(std::size_t index) const;
    ryArray const& argument(std::size_t index) const { return slot(index).array(); }

    /// The last thing that a method does: an array that it hands over is lost if it throws afterwards.
    void deliver(COSValue value) noexcept {
        result = value;
        resultCount = std::max(resultCount, 1);
    }
};

}  // namespace tesk
