#pragma once

#include "zorvapp_form_datamodel/platform/framework/Value.h"
#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

namespace kz::zero {

class AbstractPrimitiveCollection;

namespace lq {

/// Converts the framework's values of one type to and from arrays, for code that knows the type only by reflection.
/// Whatever is not of the type is CannotCastIncompatibleTypes.
class ValueMarshaler {
public:
    explicit ValueMarshaler(meta::Type type) noexcept : m_type(std::move(type)) {}
    virtual ~ValueMarshaler() = default;

    meta::Type const& getType() const noexcept { return m_type; }

    /// The declared scripting type.
    virtual std::string_view getTypeName() const = 0;

    /// A single value; the absent value is the empty array.
    virtual ryArray valueToArray(Value const& value) const = 0;
    /// The version here makes a cell array.
    virtual ryArray fromValueVector(std::vector<Value> const& values) const;
    ryArray fromCollection(AbstractPrimitiveCollection const& collection) const;
    /// A value of any multiplicity.
    ryArray toRyArray(Value const& value) const;

    /// Whether the array is empty or of the declared type.
    virtual bool isCorrectType(ryArray const& array) const;
    /// The first element of an array of the declared type.
    virtual Value arrayToValue(ryArray const& array) const = 0;
    /// The same after the host's conversions.
    Value fromRyArray(ryArray const& array) const;
    /// One value for each element or cell.
    std::vector<Value> toValueVector(ryArray const& array) const;
    virtual Value toUnmanagedSequenceValue(ryArray const& array) const = 0;
    virtual Value toUnmanagedSetValue(ryArray const& array) const = 0;

protected:
    /// The array as one of the declared type, as the host would convert it for a setter.
    ryArray converted(ryArray const& array) const;

private:
    meta::Type m_type;
};

}  // namespace lq
}  // namespace kz::zero
