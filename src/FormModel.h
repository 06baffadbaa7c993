#pragma once

// The whole class API of the form model, in namespace zorvgui::internal::form::model, with what of the framework
// (kz::zero) an application needs to use it: models, transactions, observers, listeners and errors.

#include "collections/UnorderedElementSet.h"
#include "model/Classes.h"
#include "platform/foundation/Exception.h"
#include "platform/framework/Model.h"
#include "platform/framework/ReflectiveHandler.h"
