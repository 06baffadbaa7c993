#pragma once

#include <unordered_map>

#include "zorvapp_form_datamodel/platform/framework/Value.h"

namespace kz::zero {

/// A datatype value for code that does not know the C++ type: the datatype, and a value for some of its fields.
class ReflectiveDataType {
public:
    using Fields = std::unordered_map<meta::Property, Value>;

    ReflectiveDataType(meta::DataType dataType, Fields fields)
        : m_dataType(std::move(dataType)), m_fields(std::move(fields)) {}

    meta::DataType const& getDataType() const noexcept { return m_dataType; }
    Fields const& getFields() const noexcept { return m_fields; }

    /// The native value, with the defaults for the fields not given; nothing when the datatype has no serializer.
    boost::optional<Value> toNonReflectiveDataTypeValue() const;

    bool operator==(ReflectiveDataType const&) const = default;

private:
    meta::DataType m_dataType;
    Fields m_fields;
};

}  // namespace kz::zero

template <>
struct std::hash<kz::zero::ReflectiveDataType> {
    std::size_t operator()(kz::zero::ReflectiveDataType const& value) const;
};
