#include "zorvapp_form_datamodel/model/Spinner.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Spinner::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
