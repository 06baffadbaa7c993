/*
 * Defaults that a kind of property keeps unless it overrides them: both inverse calls raise
 * `InvalidValue`, the proxy test answers false, and adopting a child is a public `set`, with
 * whatever upkeep that setter does.
 */
#include "zorvapp_form_datamodel/model/pattern/PropertyAccess.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace zorvgui::internal::form::model {

void PropertyAccess::inverseAdd(Element&, ModelElement const&) const {
    kz::zero::reportException<kz0::messages::InvalidValue>();
}

void PropertyAccess::inverseRemove(Element&, ModelElement const&) const {
    kz::zero::reportException<kz0::messages::InvalidValue>();
}

bool PropertyAccess::containsProxyTo(Element const&, ModelElement const&) const { return false; }

void PropertyAccess::adopt(Element& owner, ModelElement const& child) const {
    set(owner, Value::of(child), AccessTag::PUBLIC_ACCESS);
}

}  // namespace zorvgui::internal::form::model
