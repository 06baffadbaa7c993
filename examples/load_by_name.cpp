// A host that knows the form model by name alone, as an interpreter would. Installed, the platform finds the library
// in its own folder by its unversioned name, and the library finds the platform there too.

#include "zorvapp_form_datamodel/platform/host/Script.h"

int main() {
    script::load("libvxzorvapp_form_datamodel.so");
    script::Value const model = script::construct("kz.zero.Model");
    script::Value const button =
        script::construct("zorvgui.internal.form.model.Button", model, script::record({{"Text", u"Save"}}));
    return button.get("Text").as<std::u16string>() == u"Save" ? 0 : 1;
}
