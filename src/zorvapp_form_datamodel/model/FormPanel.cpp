#include "zorvapp_form_datamodel/model/FormPanel.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const FormPanel::Impl::table = describeProperties();

FormPanel::Impl::Impl(kz::zero::Model const& model, boost::uuids::uuid const& uuid) : ElementLevel(model, uuid) {
    Panel::Impl::field<PanelProperties::Indent>().store(*this, true);
}

}  // namespace zorvgui::internal::form::model
