#pragma once

#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Value.h"

namespace kz::zero::meta {

/// Reads and writes the values of one datatype field by field.
class DatatypeSerializer {
public:
    virtual ~DatatypeSerializer() = default;

    virtual boost::optional<Value> fromOptionalValue(Value const& /*value*/) const { return boost::none; }
    virtual Value toOptionalValue(Value const& value) const { return value; }
    virtual Value getPropertyValue(Value const& value, Property const& field) const = 0;
    /// A new value that differs from `value` in one field.
    virtual Value setPropertyValue(Value const& value, Property const& field, Value const& content) const = 0;
    virtual Value createEmptyOptionalValue() const = 0;
    virtual Value createDefaultValue() const = 0;
    virtual Value combineAsUnmanagedSequenceValue(Type const& type, std::vector<Value> const& values) const = 0;
    virtual Value combineAsUnmanagedSetValue(Type const& type, std::vector<Value> const& values) const = 0;
};

}  // namespace kz::zero::meta
