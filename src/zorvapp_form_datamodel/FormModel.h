#pragma once

// The whole class API of the form model, in namespace zorvgui::internal::form::model, with what of the framework
// (kz::zero) an application needs to use it: models, transactions, observers, listeners, reflection and errors.

#include "zorvapp_form_datamodel/platform/foundation/Standard.h"
#if __cplusplus >= 202002L

#include "zorvapp_form_datamodel/collections/UnorderedElementSet.h"
#include "zorvapp_form_datamodel/model/Classes.h"
#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/framework/ReflectiveHandler.h"

#endif
