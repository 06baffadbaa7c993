/*
 * Converts values of one C++ type to and from arrays. Single and optional values go straight
 * through the optional converter, while vectors and sets are built from the parts that the base
 * class splits off and passes back to arrayToValue one at a time.
 */
#pragma once

#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/platform/host/lq/ValueMarshaler.h"

namespace kz::zero::lq {

/// The marshaler of a primitive type or a datatype. It converts exactly as an optional property of the type does.
template <class T>
class PolicyBasedValueMarshaler : public ValueMarshaler {
public:
    using ValueMarshaler::ValueMarshaler;

    std::string_view getTypeName() const final { return tesk::factory::Converter<T>::typeName(); }

    ryArray valueToArray(Value const& value) const final {
        if (value.kind == ValueFlags::Optional) return Policy::toArray(value.getValue<boost::optional<T>>());
        return Policy::toArray(value.getValue<T>());
    }

    Value arrayToValue(ryArray const& array) const override {
        return Value::createValue(getType(), Policy::fromArray(array));
    }

    Value toUnmanagedSequenceValue(ryArray const& array) const final { return collect<std::vector<T>>(array); }

    // A type that std::less cannot order would not compile as a std::set element, so that branch
    // is discarded for it and the call raises instead.
    Value toUnmanagedSetValue([[maybe_unused]] ryArray const& array) const final {
        if constexpr (std::invocable<std::less<>, T, T>) {
            return collect<std::set<T>>(array);
        } else {
            tesk::refuseCast(getTypeName());
        }
    }

private:
    using Policy = tesk::factory::Converter<boost::optional<T>>;

    template <class Container>
    Value collect(ryArray const& array) const {
        Container items;
        // Inserting at the end suits both containers: 3, 1, 3 stays three items in a vector and
        // becomes 1, 3 in a set.
        for (Value const& value : toValueVector(array)) items.insert(items.end(), value.getValue<T>());
        return Value::createValue(getType(), items);
    }
};

}  // namespace kz::zero::lq
