#include "zorvapp_form_datamodel/model/Styled.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Styled::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
