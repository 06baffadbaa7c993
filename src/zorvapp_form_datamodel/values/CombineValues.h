#pragma once

#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Value.h"

namespace kz::zero {

/// Joins scalar values into one value that holds a `Container`: a `std::vector` or a `std::set`.
template <class Container>
Value combineValues(meta::Type const& type, std::vector<Value> const& values) {
    Container items;
    for (Value const& value : values) items.insert(items.end(), value.getValue<typename Container::value_type>());
    return Value::createValue(type, items);
}

}  // namespace kz::zero
