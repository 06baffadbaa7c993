#include "zorvapp_form_datamodel/model/AbstractFileSelector.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const AbstractFileSelector::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
