#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

namespace zorvgui::internal::form::model::lq {

/// Adds a class for each enumeration, and the conversions by which a text may name one of its literals.
void registerEnumWrappers(tesk::COSPackage& package);

}  // namespace zorvgui::internal::form::model::lq
