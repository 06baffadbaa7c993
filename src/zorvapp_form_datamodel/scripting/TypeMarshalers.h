#pragma once

namespace zorvgui::internal::form::model::lq {

/// Registers the value marshalers of the package's enumerations and datatypes, unless they are registered: all of them,
/// or none where it fails, as when memory runs out, and then its exception leaves. The library tries it while it loads,
/// where no exception may leave; the package's registration, at a first need or by the entry point, calls it again.
void registerTypeMarshalers();

}  // namespace zorvgui::internal::form::model::lq
