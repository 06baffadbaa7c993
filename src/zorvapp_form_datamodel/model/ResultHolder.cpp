#include "zorvapp_form_datamodel/model/ResultHolder.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const ResultHolder::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
