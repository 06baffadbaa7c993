/*
 * Defines the property table of Hyperlink as a constant, filled before dynamic initialisation.
 */
#include "zorvapp_form_datamodel/model/Hyperlink.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Hyperlink::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
