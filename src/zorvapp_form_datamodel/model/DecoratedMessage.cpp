#include "zorvapp_form_datamodel/model/DecoratedMessage.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const DecoratedMessage::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
