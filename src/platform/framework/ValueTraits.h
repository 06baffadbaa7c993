#pragma once

#include <string>
#include <string_view>

namespace kz::zero {

/// Ties a C++ type to its meta type. Whoever defines an enumeration or a datatype specialises this beside it, with the
/// `name` under which the type is registered.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static constexpr std::string_view name = "Boolean";
};

template <>
struct ValueTraits<std::u16string> {
    static constexpr std::string_view name = "String";
};

template <>
struct ValueTraits<double> {
    static constexpr std::string_view name = "Real";
};

template <>
struct ValueTraits<int> {
    static constexpr std::string_view name = "Integer";
};

template <>
struct ValueTraits<unsigned> {
    static constexpr std::string_view name = "UnlimitedNatural";
};

}  // namespace kz::zero
