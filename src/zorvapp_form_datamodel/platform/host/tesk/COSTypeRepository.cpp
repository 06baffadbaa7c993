#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace tesk {
namespace {

using TypePair = std::pair<COSInterned, COSInterned>;

/// A conversion as the repository keeps it, under its pair of types.
struct Conversion {
    Conversion(TypePair const&, std::unique_ptr<COSConversion> added) : conversion(std::move(added)) {}

    std::unique_ptr<COSConversion> conversion;
};

/// Never destroyed, as the tables of packages and classes are.
NameTable<Conversion, TypePair>& conversions() {
    static kz::zero::NeverDestroyed<NameTable<Conversion, TypePair>> table;
    return *table;
}

}  // namespace

COSConversion const* COSTypeRepository::getConversion(COSInterned from, COSInterned to) {
    Conversion const* const found = conversions().find({from, to});
    return found ? found->conversion.get() : nullptr;
}

void COSTypeRepository::addConversion(COSInterned from, COSInterned to, std::unique_ptr<COSConversion> conversion) {
    conversions().add({from, to}, std::move(conversion));
}

std::size_t COSTypeRepository::added() { return conversions().size(); }

void COSTypeRepository::withdrawSince(std::size_t count) noexcept { conversions().withdrawSince(count); }

}  // namespace tesk
