/*
 * Converts a value held as separate fields to its native form through the serializer found for its
 * data type, and hashes such values.
 */
#include "zorvapp_form_datamodel/platform/framework/ReflectiveDataType.h"

#include "zorvapp_form_datamodel/platform/framework/meta/PropertySerializerRegistry.h"

namespace kz::zero {

boost::optional<Value> ReflectiveDataType::toNonReflectiveDataTypeValue() const {
    auto const serializer = meta::PropertySerializerRegistry::getInstance().getDatatypeSerializer(m_dataType);
    if (!serializer) return boost::none;

    Value native = serializer->createDefaultValue();
    // Each call starts from the value that the previous one returned, so the result must be
    // assigned back; a field missing from `m_fields` is never passed on.
    for (auto const& [field, value] : m_fields) native = serializer->setPropertyValue(native, field, value);
    return native;
}

}  // namespace kz::zero

std::size_t std::hash<kz::zero::ReflectiveDataType>::operator()(kz::zero::ReflectiveDataType const& value) const {
    std::size_t sum = value.getDataType().hash();  // a sum, because the fields have no order
    // Pairing each field with its content before adding lets the hash depend on which field holds
    // what; the unsigned sum may wrap harmlessly.
    for (auto const& [field, content] : value.getFields()) sum += kz::zero::combineHash(field.hash(), content.hash());
    return sum;
}
