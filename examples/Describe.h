#pragma once

#include <iosfwd>
#include <string>

#include "zorvapp_form_datamodel/FormModel.h"

// Text for elements and values. This is all done by reflection: nothing here knows a class of the form model.

std::string nameOf(kz::zero::meta::NamedElement const& object);
std::string describe(kz::zero::Value const& value);
/// One line per element, with the values in which it differs from a new one.
void printTree(std::ostream& out, kz::zero::ModelElement const& element, int depth);
