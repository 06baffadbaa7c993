/*
 * Defines the property table of MultiTextField, constant-initialised by way of constinit.
 */
#include "zorvapp_form_datamodel/model/MultiTextField.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const MultiTextField::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
