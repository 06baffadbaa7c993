#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"

#include <map>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"

namespace tesk {
namespace {

using TypePair = std::pair<COSInterned, COSInterned>;

auto& conversions() {
    static kz::zero::NeverDestroyed<std::map<TypePair, std::unique_ptr<COSConversion>>> table;
    return *table;
}

}  // namespace

COSConversion const* COSTypeRepository::getConversion(COSInterned from, COSInterned to) {
    auto const found = conversions().find({from, to});
    return found != conversions().end() ? found->second.get() : nullptr;
}

void COSTypeRepository::addConversion(COSInterned from, COSInterned to, std::unique_ptr<COSConversion> conversion) {
    conversions()[{from, to}] = std::move(conversion);
}

}  // namespace tesk
