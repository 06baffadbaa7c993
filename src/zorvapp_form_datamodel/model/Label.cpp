/*
 * Defines the property table of Label, ready before dynamic initialisers run.
 */
#include "zorvapp_form_datamodel/model/Label.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Label::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
