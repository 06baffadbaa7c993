#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/COSAccess.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSValue.h"

namespace tesk {

/// A property of a scripting class.
class COSPropInfo {
public:
    virtual ~COSPropInfo() = default;

    virtual char const* getName() const = 0;

    /// The declared type, which fixes what the words below hold.
    virtual std::string_view getTypeName() const = 0;
    virtual bool isReadOnly() const = 0;

    /// The word is the caller's, who gives it back through `releaseValue`.
    virtual COSValue get(COSInterface const& self) const = 0;
    virtual void releaseValue(COSValue word) const noexcept = 0;

    /// The host has converted the word to the declared type. An array in it stays the caller's.
    virtual void set(COSInterface const& self, COSValue word) const = 0;

    // What follows describes the property to tools. The host does not act on it.

    virtual char const* getDescription() const = 0;
    virtual COSAccess getGetAccess() const = 0;
    virtual COSAccess getSetAccess() const = 0;
};

}  // namespace tesk
