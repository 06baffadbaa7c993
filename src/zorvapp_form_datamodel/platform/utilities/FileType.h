#pragma once

#include <string>

#include "zorvapp_form_datamodel/platform/framework/Hash.h"
#include "zorvapp_form_datamodel/platform/framework/ValueTraits.h"

namespace zorvapp::internal::util {

/// A kind of file that a selector offers. A value type of the utilities data model.
struct FileType {
    std::u16string pattern;  ///< such as "*.csv"
    std::u16string description;

    bool operator==(FileType const&) const = default;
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
