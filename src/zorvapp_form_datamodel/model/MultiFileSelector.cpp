/*
 * Defines the property table of MultiFileSelector, a constant filled before dynamic
 * initialisation.
 */
#include "zorvapp_form_datamodel/model/MultiFileSelector.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const MultiFileSelector::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
