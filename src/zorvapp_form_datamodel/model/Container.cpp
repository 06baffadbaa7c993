#include "zorvapp_form_datamodel/model/Container.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Container::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
