#pragma once

#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

namespace tesk {

/// A member of an enumeration class.
class COSEnumInfo {
public:
    virtual ~COSEnumInfo() = default;

    virtual char const* getName() const = 0;

    /// The member as an array of its class; it lives as long as this description.
    virtual ryArray const& getValueArray() const = 0;

    // What follows describes the member to tools. The host does not act on it.

    virtual char const* getDescription() const { return nullptr; }
    virtual char const* getDetailedDescription() const { return nullptr; }
    virtual bool isDestructible() const { return true; }
    virtual bool isHidden() const { return false; }
};

}  // namespace tesk
