// A program that has used the host leaves after memory has run out: by returning from main ("return"), or by
// std::exit ("exit"), and either while it still holds script values in a static ("holding") or not. It must exit 0,
// whatever the exit handlers of the libraries do. Built twice: linked with the library, and as a host that loads it.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "support/AllocationFailure.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"

namespace {

script::Value heldUntilExit;

void useTheHost() {
    using script::record;
    script::Value const model = script::construct("kz.zero.Model");
    script::Value panel =
        script::construct("zorvgui.internal.form.model.Panel", model, record({{"FieldLabelPosition", u"TOP"}}));
    script::Value save = panel.call("createIntoChildren", record({{"Class", u"Button"}, {"Text", u"Save"}}));
    int heard = 0;
    save.get("fire").call("connect",
                          script::listener([&](script::Value const&, std::vector<script::Value> const&) { ++heard; }));
    save.get("fire").call("raise", script::construct("zorvgui.internal.form.model.ResultHolder", model));
    panel.set("FieldLabelAlignment", u"RIGHT");
    if (heard != 1 || panel.get("Children").call("size").as<std::int32_t>() != 1) std::exit(2);
    heldUntilExit = script::cell({model, panel, panel.get("Children"), save.get("fire")});
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view const how = argc > 1 ? argv[1] : "";
    std::string_view const holding = argc > 2 ? argv[2] : "";
    if (how != "return" && how != "exit") {
        std::cerr << "usage: " << argv[0] << " return|exit [holding]\n";
        return 2;
    }
#ifdef FORM_LIBRARY
    script::load(FORM_LIBRARY);
#endif
    useTheHost();
    if (holding != "holding") heldUntilExit = script::Value();
    test::allocationsLeft = 0;  // for good
    if (how == "exit") std::exit(0);
    return 0;
}
