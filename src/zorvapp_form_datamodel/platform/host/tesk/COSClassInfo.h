#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/COSAccess.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClient.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ZeroAllocated.h"

namespace tesk {

class COSClassDefinition;
class COSInterface;

/// What a library tells the host about one of its classes.
class COSClassInfo : public ZeroAllocated {
public:
    virtual ~COSClassInfo() = default;

    /// The name within the package.
    virtual char const* getName() const = 0;
    virtual char const* getDescription() const = 0;
    virtual char const* getDetailedDescription() const { return getDescription(); }

    /// Declares the superclass and the members. Called when the class is first needed, and again only if it throws.
    /// The client outlives the class.
    virtual void defineClass(COSClassDefinition& definition, COSClient const& client) const = 0;

    /// The program object that a new scripting object starts with; may be null.
    virtual void* createInstance() const { return nullptr; }

    /// Called when the last reference to `instance` goes, with the program object that it is bound to, or null.
    virtual void destroyInstance(COSInterface const& /*instance*/, void* /*object*/) const noexcept {}

    /// Gives the program object of one instance the value of another's. Never asked of a handle class.
    virtual void copyInstance(void* /*destination*/, void const* /*source*/) const {}

    /// Copies of a handle share one program object; copies of a value each behave as if they had their own.
    virtual bool isHandle() const { return false; }
    virtual bool isEnumeration() const { return false; }
    virtual bool isAbstract() const { return false; }

    // What follows describes the class to tools that list, save or display objects. The host does not act on it.

    virtual COSAccess getAccess() const { return COSAccess::Public; }
    virtual COSAccess getConnectAccess() const { return COSAccess::Public; }
    virtual int getConnectivity() const { return 0; }
    virtual bool isInstanceLeaf() const { return getConnectivity() == 0 || getConnectivity() == 2; }
    virtual bool isHidden() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isConstructedOnLoad() const { return true; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
};

}  // namespace tesk
