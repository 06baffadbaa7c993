#pragma once

#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

namespace zorvgui::internal::form::model::lq {

/// Adds the value classes of `Icon`, `LinkParam` and `UiMessage`.
void registerDatatypeWrappers(tesk::COSPackage& package);

}  // namespace zorvgui::internal::form::model::lq
