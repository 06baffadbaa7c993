#include "zorvapp_form_datamodel/model/Widget.h"

#include "zorvapp_form_datamodel/model/Container.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Widget::Impl::table = describeProperties();

Container Widget::Impl::getParent() const { return read<Own::Parent>(); }

void Widget::Impl::setParent(Container const& parent) { assign<Own::Parent>(parent); }

void Widget::Impl::basicSetParent(Container const& parent) { basicAssign<Own::Parent>(parent); }

}  // namespace zorvgui::internal::form::model
