#include <dlfcn.h>

#include "scripting/ScriptingTest.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"

namespace test {
namespace {

Value heldUntilExit;

TEST(Start, MarshalersComeWithTheLibraryAndClassesWithEachCallOfTheEntryPoint) {
    void* const library = dlopen(FORM_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();

    auto const type = kz::zero::internal::registeredType(dotted("Syntax"));
    auto const& marshaler = kz::zero::lq::EmptyParentPackage::Registrar::getTypeMarshaler(type);
    kz::zero::Value const cpp(type, 4);
    EXPECT_RAISES("CannotCastIncompatibleTypes(zorvgui.internal.form.model.Syntax)", marshaler.valueToArray(cpp));
    EXPECT_RAISES("NoSuchClass", script::construct(dotted("Icon")));

    script::load(FORM_LIBRARY);
    Value const model = script::construct("kz.zero.Model");
    Value editor = script::construct(dotted("TextEditor"), model);
    Value const message = datatype(dotted("UiMessage"), "Message", u"from before");
    auto const* const firstClass = formClasses().front();

    script::load(FORM_LIBRARY);
    reinterpret_cast<void (*)()>(dlsym(library, "TXTerminate_zorvapp_form_datamodel"))();
    dlclose(library);
    EXPECT_NE(formClasses().front(), firstClass);

    Value const panel = script::construct(dotted("Panel"), model);
    editor.set("Parent", panel);
    editor.set("Syntax", marshaler.valueToArray(cpp));
    editor.set("Message", message);
    EXPECT_TRUE(sameObject(panel.get("Children").call("at", 0), editor));
    EXPECT_EQ(literal(editor.get("Syntax")), "CPP");
    EXPECT_TRUE(editor.get("Message").call("eq", message).as<bool>());

    heldUntilExit = cell({model, editor, message, panel.get("Children")});
}

}  // namespace
}  // namespace test
