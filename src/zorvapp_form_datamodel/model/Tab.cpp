#include "zorvapp_form_datamodel/model/Tab.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Tab::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
