#pragma once

#include <optional>

#include "zorvapp_form_datamodel/platform/host/tesk/COSValue.h"

namespace tesk {

/// The declared types that the host knows by itself. Any other name is that of a scripting class.
namespace types {
inline constexpr std::string_view any = "any";
inline constexpr std::string_view text = "TeskFactoryString scalar";
inline constexpr std::string_view logicalScalar = "logical scalar";
inline constexpr std::string_view doubleScalar = "double scalar";
inline constexpr std::string_view int32Scalar = "int32 scalar";
inline constexpr std::string_view uint32Scalar = "uint32 scalar";
}  // namespace types

/// The type of the arrays that hold values of a scalar type: "int32" for "int32 scalar". Text is its own array type.
constexpr std::string_view scriptingTypeName(std::string_view type) {
    constexpr std::string_view suffix = " scalar";
    bool const cut = type != types::text && type.size() > suffix.size() && type.ends_with(suffix);
    return cut ? type.substr(0, type.size() - suffix.size()) : type;
}

/// The array without elements of a declared type.
ryArray makeEmptyArray(COSInterned type);

/// A declared type of a property, an argument or a result, with the rules by which arrays become values of it.
class COSType {
public:
    explicit COSType(std::string_view name);

    COSInterned name() const noexcept { return m_name; }

    /// Whether a slot of this type holds the value itself.
    bool isRaw() const noexcept { return m_raw; }

    /// Whether the array is of this type as it is.
    bool accepts(ryArray const& array) const;

    /// The array as one of this type; an empty array stays as it is. Raises CannotCastIncompatibleTypes where no
    /// conversion exists or one would lose something.
    ryArray convert(ryArray const& array) const;

    /// The slot for an array, converted as above. It points at `array` or at `converted`, or holds the first element
    /// raw, in which case an empty array is refused too.
    COSValue toSlot(ryArray const& array, std::optional<ryArray>& converted) const;

    /// The array that a result slot stands for. An array is moved out of the slot, which must still be released.
    ryArray fromSlot(COSValue slot) const;

private:
    enum class Kind { Any, Text, Logical, Double, Int32, UInt32, Class };

    template <class Function>
    auto withNumberType(Function function) const;

    std::optional<ryArray> tryConvert(ryArray const& array) const;

    friend ryArray makeEmptyArray(COSInterned type);

    COSInterned m_name;
    Kind m_kind;
    bool m_raw;
};

}  // namespace tesk
