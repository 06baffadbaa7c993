#include "zorvapp_form_datamodel/model/Checkbox.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Checkbox::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
