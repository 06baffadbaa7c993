// Names the form classes only through the scripting host, so it refers to nothing of the form model's library itself.
#include <iostream>

#include <zorvapp_form_datamodel/platform/host/Script.h>

int main() {
    script::Value const model = script::construct("kz.zero.Model");
    script::Value const button =
        script::construct("zorvgui.internal.form.model.Button", model, script::record({{"Text", u"Save"}}));
    std::cout << button.className() << (button.get("Text").as<std::u16string>() == u"Save" ? " Save" : " ?") << '\n';
}
