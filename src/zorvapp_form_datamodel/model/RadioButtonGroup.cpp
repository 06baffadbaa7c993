#include "zorvapp_form_datamodel/model/RadioButtonGroup.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const RadioButtonGroup::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
