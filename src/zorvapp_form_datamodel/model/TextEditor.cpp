#include "zorvapp_form_datamodel/model/TextEditor.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const TextEditor::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
