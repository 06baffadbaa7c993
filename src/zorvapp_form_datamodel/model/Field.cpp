#include "zorvapp_form_datamodel/model/Field.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Field::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
