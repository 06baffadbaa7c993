#pragma once

#include <boost/optional.hpp>

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSType.h"

namespace tesk::factory {

/// How values of type `T` cross between the program and scripts. A specialisation has
///
///     static std::string_view typeName();          // the declared type
///     static ryArray toArray(T const& value);
///     static T fromArray(ryArray const& array);    // of the first element, unless `T` is only ever read
///
/// `fromArray` converts nothing: it raises CannotCastIncompatibleTypes for what is not of the declared type.
template <class T>
struct Converter;

template <class T>
COSInterned internedTypeName() {
    static COSInterned const name = makeInternedName(Converter<T>::typeName());
    return name;
}

template <ryNumber T>
struct Converter<T> {
    static constexpr std::string_view typeName() {
        return std::same_as<T, bool>           ? types::logicalScalar
               : std::same_as<T, double>       ? types::doubleScalar
               : std::same_as<T, std::int32_t> ? types::int32Scalar
                                               : types::uint32Scalar;
    }

    static ryArray toArray(T number) { return ryCreateNumericScalar(number); }

    static T fromArray(ryArray const& array) {
        auto const* numbers = array.as<std::vector<T>>();
        if (!numbers || numbers->empty()) refuseCast(scriptingTypeName(typeName()));
        return numbers->front();
    }
};

/// The text of a char array; the empty text for any empty array.
inline std::u16string extractString(ryArray const& array) {
    auto const* text = array.as<ryArray::Text>();
    if (!text && !ryIsEmpty(array)) refuseCast(types::text);
    return text ? *text : std::u16string();
}

template <>
struct Converter<std::u16string> {
    static constexpr std::string_view typeName() { return types::text; }
    static ryArray toArray(std::u16string const& text) { return ryCreateString_UTF16(text); }
    static std::u16string fromArray(ryArray const& array) { return extractString(array); }
};

/// An absent value is the empty array. Text is the exception: the empty text is a value, so an absent text reads as
/// the empty one, and no array makes a text absent.
template <class T>
struct Converter<boost::optional<T>> {
    static std::string_view typeName() { return scriptingTypeName(Converter<T>::typeName()); }

    static ryArray toArray(boost::optional<T> const& value) {
        return value ? Converter<T>::toArray(*value) : makeEmptyArray(internedTypeName<T>());
    }

    static boost::optional<T> fromArray(ryArray const& array) {
        if (ryIsEmpty(array) && !std::same_as<T, std::u16string>) return boost::none;
        return Converter<T>::fromArray(array);
    }
};

/// A result of type `T`, as its declared type wants it in a slot.
template <class T>
COSValue toSlot(T const& value) {
    if constexpr (RawValue<T>) {
        return COSValue::raw(value);
    } else {
        return COSValue::owning(Converter<T>::toArray(value));
    }
}

template <class T>
T fromSlot(COSValue slot) {
    if constexpr (RawValue<T>) {
        return slot.as<T>();
    } else {
        return Converter<T>::fromArray(slot.array());
    }
}

}  // namespace tesk::factory
