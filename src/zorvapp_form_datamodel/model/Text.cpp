#include "zorvapp_form_datamodel/model/Text.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Text::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
