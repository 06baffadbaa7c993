/*
 * Defines the property table of Panel, complete before dynamic initialisers can read it.
 */
#include "zorvapp_form_datamodel/model/Panel.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Panel::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
