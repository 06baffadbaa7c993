#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/ZeroAllocated.h"

namespace tesk {

class COSPackage;

/// What a library tells the host about one of its packages.
class COSPackageInfo : public ZeroAllocated {
public:
    virtual ~COSPackageInfo() = default;

    /// The last segment of the dotted name.
    virtual char const* getName() const = 0;

    /// Called once, as soon as the package is registered: the place to add its classes.
    virtual void initializePackage(COSPackage& package) = 0;

    virtual char const* getDescription() const { return nullptr; }
    virtual char const* getDetailedDescription() const { return nullptr; }
    virtual char const* getH1Line() const { return nullptr; }
    virtual char const* getHelpText() const { return nullptr; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }

    /// Whether the package was made only to hold another, as no library had registered one of its name yet. A library
    /// that waits to bring a package of that name still brings it at its first need.
    virtual bool onlyHoldsOthers() const { return false; }
};

}  // namespace tesk
