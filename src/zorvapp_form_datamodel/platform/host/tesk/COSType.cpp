#include "zorvapp_form_datamodel/platform/host/tesk/COSType.h"

#include <algorithm>
#include <array>
#include <limits>

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

namespace tesk {
namespace {

/// A double holds every number of the other classes exactly, so all conversions can start from one.
template <ryNumber To>
bool fits(double number) {
    if constexpr (std::same_as<To, bool> || std::same_as<To, double>) {
        return true;
    } else {
        using Limits = std::numeric_limits<To>;
        return number >= Limits::min() && number <= Limits::max() && static_cast<To>(number) == number;
    }
}

template <ryNumber To, class Elements>
std::optional<ryArray> convertNumbers(Elements const&) {
    return std::nullopt;
}

template <ryNumber To, ryNumber From>
std::optional<ryArray> convertNumbers(std::vector<From> const& numbers) {
    if (!std::all_of(numbers.begin(), numbers.end(), fits<To>)) return std::nullopt;
    return ryArray(std::vector<To>(numbers.begin(), numbers.end()));
}

/// Every enumeration is a subclass of "int32".
template <ryNumber To>
std::optional<ryArray> convertNumbers(ryArray::Enumerators const& enumerators) {
    return convertNumbers<To>(enumerators.values);
}

}  // namespace

COSType::COSType(std::string_view name)
    : m_name(makeInternedName(name)),
      m_kind(Kind::Class),
      m_raw(name == types::logicalScalar || name == types::doubleScalar || name == types::int32Scalar) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 7> builtIn = {{
        {types::any, Kind::Any},
        {types::text, Kind::Text},
        {"char", Kind::Text},
        {"logical", Kind::Logical},
        {"double", Kind::Double},
        {"int32", Kind::Int32},
        {"uint32", Kind::UInt32},
    }};
    for (auto const& [arrayType, kind] : builtIn)
        if (arrayType == scriptingTypeName(name)) m_kind = kind;
}

/// Calls `function` with a zero of the type's number class.
template <class Function>
auto COSType::withNumberType(Function function) const {
    switch (m_kind) {
        case Kind::Logical: return function(false);
        case Kind::Int32: return function(std::int32_t{});
        case Kind::UInt32: return function(std::uint32_t{});
        default: return function(0.0);
    }
}

bool COSType::accepts(ryArray const& array) const {
    switch (m_kind) {
        case Kind::Any: return true;
        case Kind::Text: return array.as<ryArray::Text>() != nullptr;
        case Kind::Class: return ryIsA(array, m_name);
        default: return withNumberType([&]<class T>(T) { return array.as<std::vector<T>>() != nullptr; });
    }
}

std::optional<ryArray> COSType::tryConvert(ryArray const& array) const {
    if (m_kind == Kind::Text) {
        auto const* strings = array.as<ryArray::Strings>();
        return strings ? std::optional(ryCreateString_UTF16(strings->front())) : std::nullopt;
    }
    if (m_kind == Kind::Class) {
        auto const any = makeInternedName(types::any);
        auto const* conversion = COSTypeRepository::getConversion(any, m_name);
        // A class that waits for its first need brings its conversions with it.
        if (!conversion && COSPackage::registerForClass(m_name)) {
            conversion = COSTypeRepository::getConversion(any, m_name);
        }
        return conversion ? conversion->convert(array) : std::nullopt;
    }
    return withNumberType([&]<class T>(T) {
        return std::visit([](auto const& elements) { return convertNumbers<T>(elements); }, array.data());
    });
}

ryArray COSType::convert(ryArray const& array) const {
    if (accepts(array) || ryIsEmpty(array)) return array;
    auto converted = tryConvert(array);
    if (!converted) refuseCast(m_name.view());
    return std::move(*converted);
}

COSValue COSType::toSlot(ryArray const& array, std::optional<ryArray>& converted) const {
    ryArray const& value = accepts(array) ? array : converted.emplace(convert(array));
    if (!m_raw) return COSValue::lending(value);
    return withNumberType([&]<class T>(T) -> COSValue {
        if constexpr (RawValue<T>) {
            if (auto const* numbers = value.as<std::vector<T>>(); numbers && !numbers->empty()) {
                return COSValue::raw<T>(numbers->front());
            }
        }
        refuseCast(m_name.view());
    });
}

ryArray COSType::fromSlot(COSValue slot) const {
    return withNumberType([&]<class T>(T) {
        if constexpr (RawValue<T>) {
            if (m_raw) return ryCreateNumericScalar(slot.as<T>());
        }
        return std::move(slot.ownedArray());
    });
}

ryArray makeEmptyArray(COSInterned name) {
    COSType const type(name.view());
    switch (type.m_kind) {
        case COSType::Kind::Text: return ryCreateString_UTF16(u"");
        case COSType::Kind::Class: return omCreateTESKEmpty(name);
        default: return type.withNumberType([]<class T>(T) { return ryCreateNumericMatrix<T>({}); });
    }
}

}  // namespace tesk
