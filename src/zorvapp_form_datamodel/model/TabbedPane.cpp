#include "zorvapp_form_datamodel/model/TabbedPane.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const TabbedPane::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
