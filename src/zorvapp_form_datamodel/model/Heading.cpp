/*
 * Defines the property table of Heading, constant-initialised, so dynamic initialisers find it
 * filled.
 */
#include "zorvapp_form_datamodel/model/Heading.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Heading::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
