#include "zorvapp_form_datamodel/model/ComboBox.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const ComboBox::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
