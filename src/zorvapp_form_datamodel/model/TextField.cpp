#include "zorvapp_form_datamodel/model/TextField.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const TextField::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
