#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"

using tesk::COSClass;
using tesk::COSInterned;
using tesk::refuseHandle;

namespace {

/// The first object of a row of objects; null for an empty row and any other array. A program may put a null object
/// into a row: it stands for nothing.
tesk::COSInterface const* firstObjectOf(ryArray const& array) {
    auto const* row = array.as<ryArray::Objects>();
    if (!row || row->objects.empty()) return nullptr;
    if (!row->objects.front()) refuseHandle();
    return row->objects.front().get();
}

}  // namespace

COSClass const* omGetClass(ryArray const& array) {
    if (auto const* object = firstObjectOf(array)) return &object->getClass();
    if (auto const* row = array.as<ryArray::Objects>()) return COSClass::getClass(row->className);
    auto const* row = array.as<ryArray::Enumerators>();
    return row ? COSClass::getClass(row->className) : nullptr;
}

bool ryIsA(ryArray const& array, COSInterned className) {
    auto const* type = omGetClass(array);  // first, so that a null object is refused whatever class the row names
    return ryIsClass(array, className.view()) || (type && type->isA(className));
}

tesk::COSInterfacePtr omGetArrayElement(ryArray const& array, std::size_t index) {
    auto const* row = array.as<ryArray::Objects>();
    return row && index < row->objects.size() ? row->objects[index] : nullptr;
}

void* omGetBoundObject(ryArray const& array, COSInterned className) {
    auto const* object = firstObjectOf(array);
    return object ? object->getBoundObject(className) : nullptr;
}

ryArray omCreateArray(tesk::COSInterfacePtr object) {
    if (!object) refuseHandle();
    return ryArray(ryArray::Objects{object->getClass().getInternedName(), {object}});
}

ryArray omCreateTESKEmpty(COSInterned className) { return ryArray(ryArray::Objects{className, {}}); }

ryArray omCreateBuiltinBasedArrayFromUnderlyingArray(COSInterned className, std::vector<std::int32_t> values) {
    COSClass::forValuesOf(className);
    return ryArray(ryArray::Enumerators{className, std::move(values)});
}

std::span<std::int32_t const> omGetUnderlyingArray(ryArray const& array, COSInterned className) {
    auto const* row = array.as<ryArray::Enumerators>();
    if (!row || row->className != className) return {};
    return row->values;
}
