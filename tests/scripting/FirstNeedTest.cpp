#include <gtest/gtest.h>

#include "support/Raised.h"
#include "zorvapp_form_datamodel/FormModel.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"

// An application that links the library and uses its classes by name, but never calls the entry point: there is no
// scripting environment to call it. Each test runs in a process of its own.

namespace test {
namespace {

using namespace zorvgui::internal::form::model;

TEST(FirstNeed, AnElementHandedToAScriptBringsItsClasses) {
    auto model = kz::zero::Model::create();
    Panel const panel =
        Panel::Builder(model).addChildren(Spinner::Builder().setValue(2)).addChildren(Label::Builder()).create();
    script::Value const children = script::Value(panel).get("Children");
    ASSERT_EQ(children.call("size").as<int>(), 2);
    script::Value spinner = children.call("at", 0);
    EXPECT_EQ(spinner.className(), "zorvgui.internal.form.model.Spinner");
    spinner.set("Value", 3);
    EXPECT_EQ(Spinner::cast((*panel->getChildren())[0])->getValue(), 3);
    children.call("at", 1).set("Alignment", u"RIGHT");
    EXPECT_EQ(Label::cast((*panel->getChildren())[1])->getAlignment(), Alignment::RIGHT);
}

TEST(FirstNeed, AClassNamedByAProgramBringsThemAndAnUnknownNameIsStillRefused) {
    EXPECT_RAISES("NoSuchClass", script::construct("zorvgui.internal.form.model.Nothing"));
    script::Value const model = script::construct("kz.zero.Model");
    Button const button =
        script::construct("zorvgui.internal.form.model.Button", model, script::record({{"Text", u"Save"}}))
            .as<Button>();
    EXPECT_EQ(button->getText(), u"Save");
    EXPECT_RAISES("NoSuchClass", script::construct("zorvgui.internal.form.model.Nothing"));
}

TEST(FirstNeed, AConversionToOneOfTheClassesBringsThem) {
    EXPECT_EQ(script::Value(u"RIGHT").as<Alignment>(), Alignment::RIGHT);
}

}  // namespace
}  // namespace test
