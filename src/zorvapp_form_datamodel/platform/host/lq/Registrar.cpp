/*
 * Holds one process-wide map from type to marshaler, built with its eight standard entries the
 * first time that a lookup or a registration needs it. A lookup that misses asks the package
 * registry for the class of the type's dotted name, then searches once more before it refuses.
 * Withdrawal goes through a separate pointer to the map, so it never builds one.
 */
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"

#include <unordered_map>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/lq/PolicyBasedValueMarshaler.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/utilities/DocRef.h"
#include "zorvapp_form_datamodel/platform/utilities/FileType.h"
#include "zorvapp_form_datamodel/platform/utilities/MetaPackageZorvapp_utils_datamodel.h"
#include "zorvapp_form_datamodel/platform/utilities/Range.h"

namespace kz::zero::lq {
namespace {

namespace util = zorvapp::internal::util;

using Marshalers = std::unordered_map<meta::Type, std::unique_ptr<ValueMarshaler>>;

template <class... T>
Marshalers marshalersOf() {
    MetaPackageZorvapp_utils_datamodel::getInstance();
    Marshalers marshalers;
    (marshalers.emplace(typeOf<T>(), std::make_unique<PolicyBasedValueMarshaler<T>>(typeOf<T>())), ...);
    return marshalers;
}

/// The table once it is made: what there is to withdraw.
constinit Marshalers* made = nullptr;

Marshalers& marshalers() {
    static NeverDestroyed<Marshalers> table(
        marshalersOf<bool, int, unsigned, double, std::u16string, util::DocRef, util::FileType, util::Range>());
    // Set only once the table is complete: if building it throws, this stays null and the next
    // call builds again.
    made = &*table;
    return *table;
}

}  // namespace

void EmptyParentPackage::Registrar::registerTypeMarshaler(meta::Type const& type,
                                                          std::unique_ptr<ValueMarshaler> marshaler) {
    if (!type || !marshaler) tesk::refuseValue();
    // The standard entries are in place before this assignment, so it replaces one of them too.
    // The earlier marshaler is destroyed here, which ends every reference to it.
    marshalers()[type] = std::move(marshaler);
}

void EmptyParentPackage::Registrar::unregisterTypeMarshaler(meta::Type const& type) noexcept {
    // Going through marshalers() could build the table, and an exception from that would end the
    // process in a noexcept function.
    if (made) made->erase(type);
}

ValueMarshaler const& EmptyParentPackage::Registrar::getTypeMarshaler(meta::Type const& type) {
    if (auto const* const found = findTypeMarshaler(type)) return *found;
    if (type && tesk::COSPackage::registerForClass(tesk::makeInternedName(type->getDottedName()))) {
        // A class can register without bringing a marshaler for this type, hence the second
        // search.
        if (auto const* const found = findTypeMarshaler(type)) return *found;
    }
    tesk::refuseCast(type ? type->getDottedName() : "");
}

ValueMarshaler const* EmptyParentPackage::Registrar::findTypeMarshaler(meta::Type const& type) {
    auto const found = marshalers().find(type);
    return found != marshalers().end() ? found->second.get() : nullptr;
}

}  // namespace kz::zero::lq
