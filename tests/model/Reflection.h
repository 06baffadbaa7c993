#pragma once

#include <vector>

#include "support/ModelFixture.h"

namespace test {

using Values = std::vector<Value>;

/// What a value holds, whatever its shape: nothing when it is absent, and one entry per member of a collection.
inline Values itemsOf(Value const& value) {
    Values items;
    if (auto const* const references = dynamic_cast<kz::zero::ReferenceCollection*>(value.viewedCollection())) {
        for (ModelElement const& member : references->getAllValuesAndProxies()) items.push_back(Value::of(member));
    } else if (value.viewedCollection()) {
        items = static_cast<kz::zero::AbstractPrimitiveCollection*>(value.viewedCollection())->getAllValues();
    } else if (meta::Class::cast(value.type) ? !value.getValue<ModelElement>().isEmpty() : value.data() != nullptr) {
        items.push_back(value);
    }
    return items;
}

/// The property of class `X` with this name, own or inherited.
template <class X>
meta::Property propertyOf(std::u16string_view name) {
    return X::metaClass()->findProperty(name);
}

/// A value of the type of `T` that has no payload.
template <class T>
Value hollow(kz::zero::ValueFlags kind) {
    return Value(kz::zero::ValueMeta(kz::zero::typeOf<T>(), kind));
}

}  // namespace test
