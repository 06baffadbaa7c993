/*
 * Follows one process from a library whose classes are not registered yet through repeated
 * registration and the closing of a library handle. Marshalers answer before the package exists,
 * and converting the first value brings all 44 classes. Values made under earlier registrations
 * are then combined with new ones. No earlier test in the process may have needed a form class, or
 * the first check on the package fails.
 */
#include <dlfcn.h>

#include "scripting/ScriptingTest.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"

namespace test {
namespace {

// Has static storage, so these references are released at process exit, long after the test body
// has closed its handle.
Value heldUntilExit;

TEST(Start, MarshalersComeWithTheLibraryAndClassesOnFirstNeedAndWithEachCallOfTheEntryPoint) {
    void* const library = dlopen(FORM_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    auto const package = tesk::makeInternedName("zorvgui.internal.form.model");
    EXPECT_FALSE(tesk::COSPackage::getPackage(package));

    // A value on its way to a script needs its class, which brings the whole package.
    auto const type = kz::zero::internal::registeredType(dotted("Syntax"));
    auto const& marshaler = kz::zero::lq::EmptyParentPackage::Registrar::getTypeMarshaler(type);
    kz::zero::Value const cpp(type, 4);
    EXPECT_EQ(literal(marshaler.valueToArray(cpp)), "CPP");
    ASSERT_TRUE(tesk::COSPackage::getPackage(package));
    EXPECT_EQ(formClasses().size(), 44U);
    auto const* const firstNeeded = formClasses().front();
    // An unknown name is refused without registering the package anew, so the first class keeps
    // its address.
    EXPECT_RAISES("NoSuchClass", script::construct(dotted("Nothing")));
    EXPECT_EQ(formClasses().front(), firstNeeded);

    script::load(FORM_LIBRARY);
    EXPECT_NE(formClasses().front(), firstNeeded);
    Value const model = script::construct("kz.zero.Model");
    Value editor = script::construct(dotted("TextEditor"), model);
    // Made before the next load, so the comparison at the end spans two registrations.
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
