#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "zorvapp_form_datamodel/platform/host/tesk/COSPackageInfo.h"

namespace kz::zero::lq {

/// A package without classes, which is there to hold others; and the base of the packages that have classes.
class EmptyParentPackage : public tesk::COSPackageInfo {
public:
    class Registrar;

    explicit EmptyParentPackage(std::string_view dottedName);

    /// Hands `package` to the host, after an empty package for each parent that the host does not know yet.
    static tesk::COSPackage& registerPackage(std::unique_ptr<EmptyParentPackage> package);

    char const* getName() const override { return m_name.c_str(); }
    void initializePackage(tesk::COSPackage&) override {}
    bool onlyHoldsOthers() const override { return m_onlyHoldsOthers; }

private:
    std::string m_name;
    std::string m_parentName;        ///< dotted; empty at the top level
    bool m_onlyHoldsOthers = false;  ///< made by `registerPackage` for a parent that was missing
};

}  // namespace kz::zero::lq
