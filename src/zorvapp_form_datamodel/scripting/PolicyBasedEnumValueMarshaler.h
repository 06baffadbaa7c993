#pragma once

#include "zorvapp_form_datamodel/platform/host/lq/PolicyBasedValueMarshaler.h"

namespace kz::zero::lq {

/// The marshaler of an enumeration. It also takes the names of literals, and keeps a list in one array.
template <class E>
class PolicyBasedEnumValueMarshaler final : public PolicyBasedValueMarshaler<E> {
    using Base = PolicyBasedValueMarshaler<E>;

public:
    using Base::Base;

    ryArray fromValueVector(std::vector<Value> const& values) const override {
        std::vector<std::int32_t> numbers;
        for (Value const& value : values) numbers.push_back(static_cast<std::int32_t>(value.getValue<E>()));
        return omCreateBuiltinBasedArrayFromUnderlyingArray(tesk::factory::internedTypeName<E>(), std::move(numbers));
    }

    bool isCorrectType(ryArray const& array) const override {
        return Base::isCorrectType(array) || ryIsClass(array, "char") || ryIsClass(array, "string") ||
               ryIsClass(array, "cell");
    }

    /// Unlike a setter, this refuses a longer array.
    Value arrayToValue(ryArray const& array) const override {
        ryArray const enumerators = this->converted(array);
        if (numberOfElements(enumerators) > 1) tesk::refuseCast(this->getTypeName());
        return Base::arrayToValue(enumerators);
    }
};

}  // namespace kz::zero::lq
