#pragma once

#include "zorvapp_form_datamodel/platform/framework/Value.h"

namespace kz::zero {

/// What a collection, or any other store that is more than one value, held when a transaction first touched it.
/// It must not be used after the store has gone.
class SavedState {
public:
    virtual ~SavedState() = default;

    /// Puts the saved state back, once, without upkeep and without allocating.
    virtual void restore() noexcept = 0;

    /// True when it is cheap to see that the store holds the saved state again.
    virtual bool isUnchanged() const noexcept = 0;

    virtual Value getOldValue() = 0;
};

}  // namespace kz::zero
