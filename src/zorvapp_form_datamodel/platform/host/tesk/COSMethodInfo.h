#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/COSAccess.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSCall.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSMethodSignature.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ZeroAllocated.h"

namespace tesk {

/// A method of a scripting class. The one that is named like the class is its constructor.
class COSMethodInfo : public ZeroAllocated {
public:
    virtual ~COSMethodInfo() = default;

    virtual char const* getName() const = 0;
    virtual COSMethodSignature const& getMethodSignature() const = 0;
    virtual void invoke(COSCall& call) const = 0;

    /// A static method is not given the object that it is called on.
    virtual bool isStatic() const { return false; }

    // What follows describes the method to tools. The host does not act on it.

    virtual char const* getDescription() const { return nullptr; }
    virtual char const* getDetailedDescription() const { return nullptr; }
    virtual COSAccess getMemberAccess() const { return COSAccess::Public; }
    virtual bool isLookupScope() const { return true; }
    virtual bool isFirstArgDispatch() const { return true; }
    virtual bool isAbstract() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isVisible() const { return true; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual bool isExplicit() const { return false; }
    virtual bool doesMethodOverrideAllSignatures() const { return false; }
};

}  // namespace tesk
