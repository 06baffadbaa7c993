#pragma once

// What the scripting host calls after it has loaded the library, and before it would let go of it.

extern "C" {

/// Registers the scripting package "zorvgui.internal.form.model". Every call registers it anew; objects that scripts
/// already hold go on working. A call that fails, as when memory runs out, raises its error and leaves the classes as
/// they were before it. It also registers what the library's load could not, as when memory ran out while it loaded.
/// A program without a scripting environment need not call it: the package comes when one of its classes is first
/// wanted.
void TXInitialize_zorvapp_form_datamodel();

/// Does nothing: the package stays registered until the process ends.
void TXTerminate_zorvapp_form_datamodel();
}
