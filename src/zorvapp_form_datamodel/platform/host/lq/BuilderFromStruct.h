#pragma once

#include <optional>

#include "zorvapp_form_datamodel/platform/framework/Builder.h"
#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

// What scripts say about an element that they are about to create.

namespace kz::zero::lq::detail {

/// A builder filled from the first element of a struct array. Nothing is created, whatever is refused.
///
/// Each field is named as a property. A nested struct describes an owned child, and a struct array or a cell array a
/// list. The field "Class" names the class to build in place of `type`, by its dotted name or by its name within the
/// package of `type`; the caller tests whether that class suits it.
///
/// Null when `type` is abstract and no other class is named. Raises InvalidValue for a struct array without elements
/// or a "Class" that is not a concrete class, and NoSuchProperty for an unknown field.
std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(ryArray const& array, Model const& model,
                                                               meta::Class const& type);

/// The UUID whose 36-character text the array holds.
std::optional<boost::uuids::uuid> extractUuid(ryArray const& array);

}  // namespace kz::zero::lq::detail
