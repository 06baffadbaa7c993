/*
 * Splits a dotted package name and registers the package under its parent, first adding whichever
 * parents the host lacks.
 */
#include "zorvapp_form_datamodel/platform/host/lq/EmptyParentPackage.h"

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

namespace kz::zero::lq {

EmptyParentPackage::EmptyParentPackage(std::string_view dottedName) : m_name(dottedName) {
    // For example, "kz.zero.meta" gives the name "meta" and the parent "kz.zero"; a name without a
    // dot keeps an empty parent.
    if (auto const dot = dottedName.rfind('.'); dot != std::string_view::npos) {
        m_name = dottedName.substr(dot + 1);
        m_parentName = dottedName.substr(0, dot);
    }
}

tesk::COSPackage& EmptyParentPackage::registerPackage(std::unique_ptr<EmptyParentPackage> package) {
    using tesk::COSPackage;

    if (package->m_parentName.empty()) return COSPackage::addPackage(std::move(package));
    auto const parentName = tesk::makeInternedName(package->m_parentName);
    // The recursion drops one segment per step and ends at a name without a parent.
    if (!COSPackage::getPackage(parentName)) {
        auto missing = std::make_unique<EmptyParentPackage>(parentName.view());
        missing->m_onlyHoldsOthers = true;
        registerPackage(std::move(missing));
    }
    // Looked up again, because the recursion may just have added it.
    COSPackage* parent = COSPackage::getPackage(parentName);
    if (!parent) {
        tesk::refuseValue();  // the name has an empty first segment
    }
    return parent->addSubPackage(std::move(package));
}

}  // namespace kz::zero::lq
