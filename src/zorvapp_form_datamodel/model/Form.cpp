#include "zorvapp_form_datamodel/model/Form.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Form::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
