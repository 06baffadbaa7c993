/*
 * Defines the property table of PlainText as a constant, not at run time.
 */
#include "zorvapp_form_datamodel/model/PlainText.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const PlainText::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
