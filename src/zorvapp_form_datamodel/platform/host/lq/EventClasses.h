#pragma once

#include <functional>

#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"

namespace kz::zero::lq {

/// A function of a script, called with the element on which an event was raised and the event's arguments.
using Listener = std::function<void(ryArray const& source, std::span<ryArray const> arguments)>;

/// A new object of the class "kz.zero.Listener"; InvalidValue for an empty function.
ryArray makeListener(Listener const& listener);

/// Adds the classes through which scripts hear and raise the events of an element.
///
///     Event        connect(listener), which gives a connection, and refuses a listener without a function;
///                  raise(arguments...)
///     Connection   disconnect(); dropping a connection does not end it
void addEventClasses(tesk::COSPackage& package);

}  // namespace kz::zero::lq
