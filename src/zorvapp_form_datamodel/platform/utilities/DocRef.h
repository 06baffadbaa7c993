#pragma once

#include <string>

#include "zorvapp_form_datamodel/platform/framework/Hash.h"
#include "zorvapp_form_datamodel/platform/framework/ValueTraits.h"

namespace zorvapp::internal::util {

/// A place in the documentation. A value type of the utilities data model.
struct DocRef {
    std::u16string document;
    std::u16string topic;

    bool operator==(DocRef const&) const = default;
};

}  // namespace zorvapp::internal::util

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
