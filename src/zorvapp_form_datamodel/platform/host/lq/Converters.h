#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"
#include "zorvapp_form_datamodel/platform/host/factory/BindingRegistry.h"
#include "zorvapp_form_datamodel/platform/host/factory/Converter.h"
#include "zorvapp_form_datamodel/platform/host/lq/BoundElements.h"
#include "zorvapp_form_datamodel/platform/host/lq/ClassNames.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

// How the values of a data model cross between the program and scripts.

namespace kz::zero {

class AbstractPrimitiveCollection;

namespace lq {

template <class T>
concept ModelEnum = std::is_enum_v<T> && requires {
    ValueTraits<T>::name;
};

template <class T>
concept ModelDatatype = std::is_class_v<T> && requires {
    ValueTraits<T>::name;
};

/// The first value of an array of the enumeration `className`; 0 for any other array.
inline std::int32_t firstEnumerator(ryArray const& array, tesk::COSInterned className) {
    auto const values = omGetUnderlyingArray(array, className);
    return values.empty() ? 0 : values.front();
}

}  // namespace lq
}  // namespace kz::zero

namespace tesk::factory {

/// An empty array is the value 0, whether or not a literal has it. Any other array must hold enumerators of the class:
/// a row of objects may name the class and hold none.
template <kz::zero::lq::ModelEnum E>
struct Converter<E> {
    static constexpr std::string_view typeName() { return kz::zero::ValueTraits<E>::name; }

    static ryArray toArray(E value) {
        return omCreateBuiltinBasedArrayFromUnderlyingArray(internedTypeName<E>(), {static_cast<std::int32_t>(value)});
    }

    static E fromArray(ryArray const& array) {
        if (ryIsEmpty(array)) return E{};
        auto const values = omGetUnderlyingArray(array, internedTypeName<E>());
        if (values.empty()) refuseCast(typeName());
        return static_cast<E>(values.front());
    }
};

/// A datatype value crosses as a copy, in both directions.
template <kz::zero::lq::ModelDatatype D>
struct Converter<D> {
    static constexpr std::string_view typeName() { return kz::zero::ValueTraits<D>::name; }

    static ryArray toArray(D const& value) {
        return basic::BindingRegistry::announceWithoutStoring(&value, internedTypeName<D>());
    }

    static D fromArray(ryArray const& array) {
        auto const* value = static_cast<D const*>(omGetBoundObject(array, internedTypeName<D>()));
        if (!value) refuseCast(typeName());
        return *value;
    }
};

template <kz::zero::ElementHandle X>
struct Converter<X> {
    static std::string_view typeName() { return X::metaClass()->getDottedName(); }

    static ryArray toArray(X const& element) { return kz::zero::lq::toScriptingArray(element, X::metaClass()); }

    static X fromArray(ryArray const& array) {
        return X::uncheckedCast(kz::zero::lq::fromScriptingArray(array, X::metaClass()));
    }
};

/// An array that is not bound to a model is the empty handle.
template <>
struct Converter<kz::zero::Model> {
    static constexpr std::string_view typeName() { return kz::zero::lq::classes::model; }
    static ryArray toArray(kz::zero::Model const& model);
    static kz::zero::Model fromArray(ryArray const& array);
};

// Collections and events are only ever read: scripts change them through the object that they get. A collection is
// declared as a set, and reads as the subclass that fits it.

template <>
struct Converter<kz::zero::ReferenceCollection const*> {
    static constexpr std::string_view typeName() { return kz::zero::lq::classes::set; }
    static ryArray toArray(kz::zero::ReferenceCollection const* collection);
};

template <>
struct Converter<kz::zero::AbstractPrimitiveCollection const*> {
    static constexpr std::string_view typeName() { return kz::zero::lq::classes::primitiveSet; }
    static ryArray toArray(kz::zero::AbstractPrimitiveCollection const* collection);
};

template <>
struct Converter<kz::zero::meta::AbstractEvent*> {
    static constexpr std::string_view typeName() { return kz::zero::lq::classes::event; }
    static ryArray toArray(kz::zero::meta::AbstractEvent* event);
};

}  // namespace tesk::factory
