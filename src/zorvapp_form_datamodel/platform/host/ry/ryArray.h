#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "zorvapp_form_datamodel/platform/host/tesk/COSInterface.h"

enum class ryClassID { Cell = 1, Struct = 2, Logical = 3, Char = 4, Double = 6, Int32 = 12, UInt32 = 13, Object = 32 };

/// What a numeric or logical array can hold.
template <class T>
concept ryNumber =
    std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t>;

/// The one kind of value that scripts know: a row of elements of one class. A copy shares the scripting objects of
/// the original and nothing else. Cells and structs nest as deep as memory allows: copying and destroying take no
/// stack in proportion to the depth.
class ryArray {
public:
    struct Field;
    using Struct = std::vector<Field>;
    using Structs = std::vector<Struct>;
    using Cells = std::vector<ryArray>;
    using Text = std::u16string;        ///< one element per code unit
    using Strings = std::vector<Text>;  ///< one "string" object per text

    struct Objects {
        tesk::COSInterned className;  ///< known even when there is no object
        std::vector<tesk::COSInterfacePtr> objects;
    };

    struct Enumerators {
        tesk::COSInterned className;
        std::vector<std::int32_t> values;
    };

    using Data = std::variant<std::vector<double>, std::vector<bool>, std::vector<std::int32_t>,
                              std::vector<std::uint32_t>, Text, Strings, Cells, Structs, Objects, Enumerators>;

    /// The empty array of class "double".
    ryArray() = default;
    ryArray(ryArray const& other);
    ryArray(ryArray&& other) noexcept = default;
    ryArray& operator=(ryArray const& other);
    ryArray& operator=(ryArray&& other) noexcept = default;
    ~ryArray();

    template <class Elements>
        requires(!std::same_as<Elements, ryArray>)
    &&std::constructible_from<Data, std::in_place_type_t<Elements>> explicit ryArray(Elements elements)
        : m_data(std::in_place_type<Elements>, std::move(elements)) {}

    /// The elements if they are of this kind, else null.
    template <class Elements>
    Elements const* as() const noexcept {
        return std::get_if<Elements>(&m_data);
    }

    Data const& data() const noexcept { return m_data; }

private:
    Data m_data;
};

struct ryArray::Field {
    std::string name;
    ryArray value;
};

// Inline, so that the library keeps its copies to itself: a plugin of another compiler must not reach the library's
// copy of one that takes a `bool` (see `kz::zero::WideBool`).
template <ryNumber T>
inline ryArray ryCreateNumericMatrix(std::vector<T> numbers) {
    return ryArray(std::move(numbers));
}

template <ryNumber T>
inline ryArray ryCreateNumericScalar(T number) {
    return ryArray(std::vector<T>(1, number));
}

/// The text keeps its length: U+0000 is a code unit like any other.
inline ryArray ryCreateString_UTF16(std::u16string_view text) { return ryArray(ryArray::Text(text)); }

std::size_t numberOfElements(ryArray const& array);

inline bool ryIsEmpty(ryArray const& array) { return numberOfElements(array) == 0; }

ryClassID ryGetClassID(ryArray const& array);

/// "double", "char", "cell" and so on, or the dotted name of a scripting class.
std::string_view ryGetClassName(ryArray const& array);

inline bool ryIsClass(ryArray const& array, std::string_view className) { return ryGetClassName(array) == className; }

/// The text of a char array or of a single "string" object; null for any other array.
std::u16string const* ryGetText(ryArray const& array);

/// The array as a list of values: the content of each cell, a text as a whole, else each element on its own.
std::vector<ryArray> rySplit(ryArray const& array);
