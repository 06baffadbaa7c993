#pragma once

#include "zorvapp_form_datamodel/values/Enumerations.h"
#include "zorvapp_form_datamodel/values/Icon.h"
#include "zorvapp_form_datamodel/values/LinkParam.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model {

template <class... T>
struct TypeList {};

/// The form model's own types of value: its enumerations, then its datatypes, in the order in which their marshalers
/// register.
using ValueTypes = TypeList<AccessoryPosition, Alignment, Emphasis, FieldWidth, HeadingLevel, LabelPosition,
                            MessageType, Syntax, TabPosition, Icon, LinkParam, UiMessage>;

/// The types of `TypeList<T...>` with `First` before them.
template <class... First, class... T>
TypeList<First..., T...> prepend(TypeList<T...>);

}  // namespace zorvgui::internal::form::model
