#pragma once

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"
#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"
#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"

// The way between elements and the scripting objects that stand for them.

namespace kz::zero::lq {

/// The scripting object of an element, under the element's own class. No element is the empty array of `declared`.
ryArray toScriptingArray(ModelElement const& element, meta::Class const& declared);

/// The element behind the first object of the array, valid or not; empty unless that is an object of class `type`.
ModelElement lookupBoundElement(ryArray const& array, meta::Class const& type);

/// The element that a script hands over as a value; empty for an empty array. Raises CannotCastIncompatibleTypes for
/// what is not of class `type`, and InvalidHandle for an element that has been destroyed.
ModelElement fromScriptingArray(ryArray const& array, meta::Class const& type);

/// For an element that is about to be changed: raises InvalidHandle if it has been destroyed.
inline void requireValid(ModelElement::Impl const* element) {
    if (!element || !element->isValid()) tesk::refuseHandle();
}

}  // namespace kz::zero::lq
