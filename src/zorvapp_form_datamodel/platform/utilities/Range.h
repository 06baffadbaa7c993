#pragma once

#include "zorvapp_form_datamodel/platform/framework/Hash.h"
#include "zorvapp_form_datamodel/platform/framework/ValueTraits.h"

namespace zorvapp::internal::util {

/// A stretch of a text, in UTF-16 code units. A value type of the utilities data model.
struct Range {
    unsigned start = 0;
    unsigned length = 0;

    bool operator==(Range const&) const = default;
};

}  // namespace zorvapp::internal::util

template <>
struct kz::zero::ValueTraits<zorvapp::internal::util::Range> {
    static constexpr std::string_view name = "zorvapp.internal.util.Range";
};

template <>
struct std::hash<zorvapp::internal::util::Range> {
    std::size_t operator()(auto const& value) const noexcept { return kz::zero::hashFields(value.start, value.length); }
};
