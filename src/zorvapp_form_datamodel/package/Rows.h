#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "zorvapp_form_datamodel/package/Slot.h"
#include "zorvapp_form_datamodel/platform/framework/ValueMeta.h"

/// The vocabulary in which the tables of the meta-model are written.
namespace zorvgui::internal::form::model::tables {

/// A type of this package, by its slot, or any other, by the name under which it is registered.
struct TypeReference {
    constexpr TypeReference(Slot own) : slot(own) {}
    constexpr explicit TypeReference(std::u16string_view registered) : name(registered) {}

    Slot slot = Slot::RootPackage;
    std::u16string_view name;
};

inline constexpr TypeReference modelElement{u"kz.zero.ModelElement"};
inline constexpr TypeReference boolean{u"Boolean"};
inline constexpr TypeReference string{u"String"};
inline constexpr TypeReference real{u"Real"};
inline constexpr TypeReference integer{u"Integer"};
inline constexpr TypeReference unlimitedNatural{u"UnlimitedNatural"};
inline constexpr TypeReference docRef{u"zorvapp.internal.util.DocRef"};
inline constexpr TypeReference fileType{u"zorvapp.internal.util.FileType"};
inline constexpr TypeReference range{u"zorvapp.internal.util.Range"};

/// The flags of a property.
struct Shape {
    kz::zero::ValueFlags flags;
    bool composite = false;
    bool ordered = true;
    bool unique = true;
    bool sparse = false;
    bool transient = false;
    bool derived = false;
};

using kz::zero::ValueFlags;

inline constexpr Shape single{.flags = ValueFlags::Single};
inline constexpr Shape optional{.flags = ValueFlags::Optional};
inline constexpr Shape sparse{.flags = ValueFlags::Optional, .sparse = true};
inline constexpr Shape owned{.flags = ValueFlags::Single, .composite = true};
inline constexpr Shape containerEnd{.flags = ValueFlags::Single, .transient = true};
inline constexpr Shape list{.flags = ValueFlags::Sequence, .unique = false};
inline constexpr Shape ownedList{.flags = ValueFlags::Sequence, .composite = true, .unique = false};
inline constexpr Shape ownedUniqueList{.flags = ValueFlags::Sequence, .composite = true};
inline constexpr Shape ownedMap{.flags = ValueFlags::Map, .composite = true, .ordered = false, .unique = false};
inline constexpr Shape derivedSubset{
    .flags = ValueFlags::Sequence, .composite = true, .ordered = false, .unique = false, .derived = true};

enum Count { one, many, manyInOrder };

/// The type and the multiplicity of an argument or a result.
struct Usage {
    TypeReference type;
    Count count;
};

inline constexpr bool abstract = true;
inline constexpr std::size_t noIndex = std::numeric_limits<std::size_t>::max();

struct PackageRow {
    Slot slot;
    std::u16string_view name;
};

struct Row {
    Slot slot;
    std::u16string_view name;
    std::string_view uuid;
};

struct ClassRow : Row {
    TypeReference superclass;
    bool isAbstract = false;
};

struct PropertyRow : Row {
    TypeReference type;
    Shape shape;
    std::size_t index;
    std::u16string_view defaultLiteral = {};
};

struct OperationRow : Row {
    std::optional<Usage> result = {};
};

struct ArgumentRow : Row {
    Usage usage;
};

struct LiteralRow : Row {
    std::int32_t value;
};

struct Link {
    Slot from;
    Slot to;
};

/// The last row at or before `slot`: its own row, or that of what it belongs to. Null when there is none.
template <class R, std::size_t N>
constexpr R const* rowUpTo(R const (&table)[N], Slot slot) {
    R const* found = nullptr;
    for (R const& row : table)
        if (row.slot <= slot) found = &row;
    return found;
}

/// The value of a literal such as "1.5".
constexpr double decimalValue(std::u16string_view literal) {
    double digits = 0;
    double divisor = 1;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == u'.') continue;
        if (literal[i] < u'0' || literal[i] > u'9') throw "not a plain decimal number";
        digits = digits * 10 + (literal[i] - u'0');
        if (i > literal.find(u'.')) divisor *= 10;
    }
    return digits / divisor;
}

}  // namespace zorvgui::internal::form::model::tables
