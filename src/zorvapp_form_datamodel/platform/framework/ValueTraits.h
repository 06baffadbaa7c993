#pragma once

#include <string>
#include <string_view>

#include "zorvapp_form_datamodel/platform/framework/meta/StandardTypes.h"

namespace kz::zero {

/// Ties a C++ type to its meta type. Whoever defines an enumeration or a datatype specialises this beside it, with the
/// `name` under which the type is registered.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static constexpr std::string_view name = "Boolean";
    static constexpr meta::Type& standardType = meta::StandardTypes::booleanMeta;
};

template <>
struct ValueTraits<std::u16string> {
    static constexpr std::string_view name = "String";
    static constexpr meta::Type& standardType = meta::StandardTypes::stringMeta;
};

template <>
struct ValueTraits<double> {
    static constexpr std::string_view name = "Real";
    static constexpr meta::Type& standardType = meta::StandardTypes::realMeta;
};

template <>
struct ValueTraits<int> {
    static constexpr std::string_view name = "Integer";
    static constexpr meta::Type& standardType = meta::StandardTypes::integerMeta;
};

template <>
struct ValueTraits<unsigned> {
    static constexpr std::string_view name = "UnlimitedNatural";
    static constexpr meta::Type& standardType = meta::StandardTypes::unlimitedNaturalMeta;
};

}  // namespace kz::zero
