/*
 * Makes the enumerations in the table known to scripting: each row adds one class to the package
 * and registers conversions from the any type in the shared type repository.
 */
#include "scripting/EnumWrappers.h"

#include "package/MetaPackageZorvapp_form_datamodel.h"
#include "package/Tables.h"
#include "platform/host/lq/FromAnyAsStringTypeConverter.h"
#include "platform/host/tesk/COSType.h"
#include "scripting/KZ0EnumInfo.h"

namespace zorvgui::internal::form::model::lq {

void registerEnumWrappers(tesk::COSPackage& package) {
    for (auto const& row : tables::enumerations) {
        auto const& enumeration = metaObject<meta::Enum>(row.slot);
        package.addClass(std::make_unique<kz::zero::lq::KZ0EnumInfo>(enumeration));

        // An enumeration with the dotted name a.B becomes the target "a.B", "a.B property" and
        // "a.B scalar", each with its own converter.
        for (char const* const suffix : {"", " property", " scalar"}) {
            tesk::COSTypeRepository::addConversion(
                tesk::makeInternedName(tesk::types::any), tesk::makeInternedName(enumeration->getDottedName() + suffix),
                std::make_unique<kz::zero::lq::FromAnyAsStringTypeConverter>(enumeration));
        }
    }
}

}  // namespace zorvgui::internal::form::model::lq
