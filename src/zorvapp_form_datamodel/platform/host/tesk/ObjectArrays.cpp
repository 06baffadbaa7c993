#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"

using tesk::COSClass;
using tesk::COSInterned;

COSClass const* omGetClass(ryArray const& array) {
    if (auto const* row = array.as<ryArray::Objects>()) {
        return row->objects.empty() ? COSClass::getClass(row->className) : &row->objects.front()->getClass();
    }
    auto const* row = array.as<ryArray::Enumerators>();
    return row ? COSClass::getClass(row->className) : nullptr;
}

bool ryIsA(ryArray const& array, COSInterned className) {
    if (ryIsClass(array, className.view())) return true;
    auto const* type = omGetClass(array);
    return type && type->isA(className);
}

tesk::COSInterfacePtr omGetArrayElement(ryArray const& array, std::size_t index) {
    auto const* row = array.as<ryArray::Objects>();
    return row && index < row->objects.size() ? row->objects[index] : nullptr;
}

void* omGetBoundObject(ryArray const& array, COSInterned className) {
    auto const object = omGetArrayElement(array, 0);
    return object ? object->getBoundObject(className) : nullptr;
}

ryArray omCreateArray(tesk::COSInterfacePtr object) {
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
