#include "zorvapp_form_datamodel/model/ContentPanel.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const ContentPanel::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
