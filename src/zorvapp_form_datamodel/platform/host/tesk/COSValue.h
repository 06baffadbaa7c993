#pragma once

#include <bit>
#include <memory>

#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

namespace tesk {

/// The types that travel in a slot as they are.
template <class T>
concept RawValue = std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, std::int32_t>;

/// A slot: the untyped word that the host and a member exchange. The member's declared type says what it holds: the
/// value itself for "logical scalar", "double scalar" and "int32 scalar", else the address of an array.
class COSValue {
public:
    COSValue() = default;

    template <RawValue T>
    static COSValue raw(T value) noexcept {
        if constexpr (std::same_as<T, double>) {
            return COSValue(std::bit_cast<std::int64_t>(value));
        } else {
            return COSValue(value);
        }
    }

    /// For an argument or an assigned value: the array stays the caller's.
    static COSValue lending(ryArray const& array) noexcept { return COSValue(std::bit_cast<std::int64_t>(&array)); }

    /// For a result: the array is the receiver's, until `ryDestroyArray`.
    static COSValue owning(ryArray array) { return owning(std::make_unique<ryArray>(std::move(array))); }
    static COSValue owning(std::unique_ptr<ryArray> array) noexcept { return lending(*array.release()); }

    template <RawValue T>
    T as() const noexcept {
        if constexpr (std::same_as<T, double>) {
            return std::bit_cast<double>(m_word);
        } else {
            return static_cast<T>(m_word);
        }
    }

    ryArray const& array() const noexcept { return *std::bit_cast<ryArray const*>(m_word); }

    /// Only for a result: a lent array must not change.
    ryArray& ownedArray() const noexcept { return *std::bit_cast<ryArray*>(m_word); }

private:
    explicit COSValue(std::int64_t word) noexcept : m_word(word) {}

    std::int64_t m_word = 0;
};

}  // namespace tesk

/// Ends the array of a slot made by `COSValue::owning`.
inline void ryDestroyArray(tesk::COSValue slot) noexcept { std::default_delete<ryArray>()(&slot.ownedArray()); }
