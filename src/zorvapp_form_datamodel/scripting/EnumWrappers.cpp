/*
 * Registers a scripting class for each row of the enumeration table, together with its conversions
 * from text. The class goes into the given package, but the conversions go into the type
 * repository through a static call.
 */
#include "zorvapp_form_datamodel/scripting/EnumWrappers.h"

#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"
#include "zorvapp_form_datamodel/package/Tables.h"
#include "zorvapp_form_datamodel/platform/host/lq/FromAnyAsStringTypeConverter.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSType.h"
#include "zorvapp_form_datamodel/scripting/KZ0EnumInfo.h"

namespace zorvgui::internal::form::model::lq {

void registerEnumWrappers(tesk::COSPackage& package) {
    for (auto const& row : tables::enumerations) {
        auto const& enumeration = metaObject<meta::Enum>(row.slot);
        package.addClass(std::make_unique<kz::zero::lq::KZ0EnumInfo>(enumeration));

        // An enumeration with the dotted name "a.B" gets conversions to "a.B", "a.B property" and
        // "a.B scalar", each with its own converter object.
        for (char const* const suffix : {"", " property", " scalar"}) {
            tesk::COSTypeRepository::addConversion(
                tesk::makeInternedName(tesk::types::any), tesk::makeInternedName(enumeration->getDottedName() + suffix),
                std::make_unique<kz::zero::lq::FromAnyAsStringTypeConverter>(enumeration));
        }
    }
}

}  // namespace zorvgui::internal::form::model::lq
