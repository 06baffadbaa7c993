#pragma once

#include <string>

#include <boost/optional/optional.hpp>

#include "zorvapp_form_datamodel/platform/framework/Hash.h"

namespace kz::zero {

/// Names an element within a model.
struct ElementId {
    std::u16string scheme;  ///< how `value` is to be read; the framework resolves the scheme "uuid"
    std::u16string value;

    bool operator==(ElementId const&) const = default;
};

/// Names the element that a proxy stands for. Ids are compared and hashed as text: a proxy keeps its id in a canonical
/// form (`Model::Impl::createProxy`), in which two ids that the resolution takes to one element are equal as text too.
struct ProxyId : ElementId {
    /// The id of the element's model, when that is not the model that holds the proxy.
    boost::optional<std::u16string> model;

    bool operator==(ProxyId const&) const = default;
};

}  // namespace kz::zero

template <>
struct std::hash<kz::zero::ProxyId> {
    std::size_t operator()(kz::zero::ProxyId const& id) const noexcept {
        return kz::zero::combineHash(std::hash<std::u16string>()(id.scheme), kz::zero::hashItems(id.value));
    }
};
