#pragma once

#include <map>
#include <string>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"

namespace test {

/// What a property holds: its one value, or the items of its collection with a map's keys. Nothing is resolved.
using Contents = std::vector<kz::zero::Value>;

Contents contentsOf(kz::zero::Value const& value);

/// The whole state of one element.
struct ElementImage {
    kz::zero::ModelElement element;
    kz::zero::ModelElement container;
    kz::zero::meta::Property containmentFeature;
    std::map<std::size_t, Contents> properties;  ///< by index

    bool operator==(ElementImage const&) const = default;
};

/// The whole state of a model. Two images are equal only when they show the very same element objects.
using ModelImage = std::map<boost::uuids::uuid, ElementImage>;

ModelImage imageOf(kz::zero::Model const& model);

/// Collections that a factory made for elements, beside the model's own.
using Attached = std::vector<kz::zero::ReferenceCollection*>;

/// The first invariant that the model and `attached` break; empty when they are sound. Proxies, resolved or not,
/// break none.
std::string findBreach(kz::zero::Model const& model, Attached const& attached = {});

}  // namespace test
