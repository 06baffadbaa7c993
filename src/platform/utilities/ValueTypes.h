#pragma once

#include <string>

#include "platform/framework/Hash.h"
#include "platform/framework/ValueTraits.h"

/// The value types that the application's data models share.
namespace zorvapp::internal::util {

/// A kind of file that a selector offers.
struct FileType {
    std::u16string pattern;  ///< such as "*.csv"
    std::u16string description;

    bool operator==(FileType const&) const = default;
};

/// A stretch of a text, in UTF-16 code units.
struct Range {
    unsigned start = 0;
    unsigned length = 0;

    bool operator==(Range const&) const = default;
};

/// A place in the documentation.
struct DocRef {
    std::u16string document;
    std::u16string topic;

    bool operator==(DocRef const&) const = default;
};

}  // namespace zorvapp::internal::util

template <>
struct kz::zero::ValueTraits<zorvapp::internal::util::FileType> {
    static constexpr std::string_view name = "zorvapp.internal.util.FileType";
};

template <>
struct std::hash<zorvapp::internal::util::FileType> {
    std::size_t operator()(auto const& value) const noexcept {
        return kz::zero::hashFields(value.pattern, value.description);
    }
};

template <>
struct kz::zero::ValueTraits<zorvapp::internal::util::Range> {
    static constexpr std::string_view name = "zorvapp.internal.util.Range";
};

template <>
struct std::hash<zorvapp::internal::util::Range> {
    std::size_t operator()(auto const& value) const noexcept { return kz::zero::hashFields(value.start, value.length); }
};

template <>
struct kz::zero::ValueTraits<zorvapp::internal::util::DocRef> {
    static constexpr std::string_view name = "zorvapp.internal.util.DocRef";
};

template <>
struct std::hash<zorvapp::internal::util::DocRef> {
    std::size_t operator()(auto const& value) const noexcept {
        return kz::zero::hashFields(value.document, value.topic);
    }
};
