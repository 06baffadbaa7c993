#include "zorvapp_form_datamodel/model/Button.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Button::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
