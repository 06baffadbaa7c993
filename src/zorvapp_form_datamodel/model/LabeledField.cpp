/*
 * Defines the property table of LabeledField as a constant, without run-time initialisation.
 */
#include "zorvapp_form_datamodel/model/LabeledField.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const LabeledField::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
