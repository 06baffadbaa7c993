#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

namespace zorvgui::internal::form::model::lq {

/// Adds a class for each model class, in the order of their names.
void registerElementWrappers(tesk::COSPackage& package);

}  // namespace zorvgui::internal::form::model::lq
