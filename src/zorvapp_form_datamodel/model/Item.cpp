/*
 * Defines the property table of Item, which constinit forces to be a constant.
 */
#include "zorvapp_form_datamodel/model/Item.h"

namespace zorvgui::internal::form::model {

constinit PropertyTable const Item::Impl::table = describeProperties();

}  // namespace zorvgui::internal::form::model
