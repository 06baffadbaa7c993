#include "zorvapp_form_datamodel/model/FileSelector.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const FileSelector::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
