#include <dlfcn.h>

#include "scripting/ScriptingTest.h"
#include "zorvapp_form_datamodel/platform/host/factory/ClassOf.h"
#include "zorvapp_form_datamodel/platform/host/factory/NonHandleClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/lq/EmptyParentPackage.h"
#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"

// The program plays another library of the family, whose packages wait for their first need beside the form package
// and share its parents. Nothing calls an entry point. Each test runs in a process of its own.

namespace test {
namespace {

using tesk::COSPackage;
using tesk::makeInternedName;

struct Gadget {};

COSPackage* package(std::string_view name) { return COSPackage::getPackage(makeInternedName(name)); }

/// Adds a class without members to a package, by the package's dotted name.
void addFamilyClass(COSPackage& package, std::string_view packageName, std::string_view className) {
    package.addClass(std::make_unique<tesk::factory::ClassOf<tesk::factory::NonHandleClassInfo<Gadget>>>(
        std::string(packageName) + "." + std::string(className), tesk::factory::noMembers));
}

/// Registers a package of the family with one class, as a library's registration would.
COSPackage& registerFamilyPackage(std::string_view name, std::string_view className) {
    using kz::zero::lq::EmptyParentPackage;
    COSPackage& package = EmptyParentPackage::registerPackage(std::make_unique<EmptyParentPackage>(name));
    addFamilyClass(package, name, className);
    return package;
}

bool known(std::string_view className) { return tesk::COSClass::getClass(makeInternedName(className)) != nullptr; }

void loadFormLibrary() { ASSERT_TRUE(dlopen(FORM_LIBRARY, RTLD_NOW)) << dlerror(); }

std::string const formParent = "zorvgui.internal.form";
std::string const formPackage = formParent + ".model";
std::string const extra = dotted("extra");
int parentRuns = 0, extraRuns = 0;

TEST(Family, AParentPackageThatWaitsBeforeTheFormPackageIsTheOneThatItReuses) {
    COSPackage::registerOnFirstNeed(makeInternedName(formParent), [] {
        ++parentRuns;
        registerFamilyPackage(formParent, "Shared");
    });
    loadFormLibrary();

    Value const model = script::construct("kz.zero.Model");
    EXPECT_EQ(script::construct(dotted("Button"), model).className(), dotted("Button"));
    EXPECT_EQ(formClasses().size(), 44U);
    ASSERT_TRUE(package(formParent));
    EXPECT_EQ(package(formParent)->classes().size(), 1U);
    EXPECT_TRUE(known(formParent + ".Shared"));
    EXPECT_EQ(parentRuns, 1);
}

// Another library of the family waits to bring the parent package after the form library has loaded, and its
// registration fails: the form classes come all the same, and the parent's own classes are refused with its error.
TEST(Family, AParentPackageWhoseRegistrationFailsKeepsNoClassOfThePackagesInsideItAway) {
    loadFormLibrary();
    COSPackage::registerOnFirstNeed(makeInternedName(formParent), [] {
        ++parentRuns;
        registerFamilyPackage(formParent, "Shared");
        tesk::refuseValue();
    });

    EXPECT_EQ(literal(script::construct(dotted("Alignment"), 1)), "LEFT");
    EXPECT_EQ(parentRuns, 1);
    EXPECT_EQ(formClasses().size(), 44U);
    EXPECT_RAISES("InvalidValue", known(formParent + ".Shared"));
    EXPECT_EQ(parentRuns, 2);
    EXPECT_TRUE(known(dotted("Button")));
}

// A value of another class, set where a form class is wanted, is refused for what it is: the parent, waiting still,
// neither runs nor lends its error.
TEST(Family, AParentPackageWhoseRegistrationFailsHasNoPartInAValueOfAnotherClass) {
    loadFormLibrary();
    Value const model = script::construct("kz.zero.Model");
    Value checkbox = script::construct(dotted("Checkbox"), model);
    Value const item = script::construct(dotted("Item"), model);
    COSPackage::registerOnFirstNeed(makeInternedName(formParent), [] {
        ++parentRuns;
        tesk::refuseValue();
    });

    EXPECT_RAISES("CannotCastIncompatibleTypes", checkbox.set("Text", item));
    EXPECT_EQ(parentRuns, 0);
}

/// A package inside the form package, waiting after it.
void loadFormLibraryThenWaitWithExtra() {
    loadFormLibrary();
    COSPackage::registerOnFirstNeed(makeInternedName(extra), [] {
        ++extraRuns;
        registerFamilyPackage(extra, "More");
    });
}

TEST(Family, AChildPackageThatWaitsAfterTheFormPackageComesAtItsOwnNeed) {
    loadFormLibraryThenWaitWithExtra();

    // Its need brings the form package first, which holds it.
    EXPECT_TRUE(known(extra + ".More"));
    EXPECT_EQ(extraRuns, 1);
    ASSERT_TRUE(package(formPackage));
    EXPECT_EQ(formClasses().size(), 44U);
    EXPECT_TRUE(known(dotted("Button")));
    EXPECT_FALSE(known(extra + ".Less"));
    EXPECT_EQ(extraRuns, 1);
}

TEST(Family, AChildPackageThatWaitsAfterTheFormPackageComesAfterIt) {
    loadFormLibraryThenWaitWithExtra();

    EXPECT_TRUE(known(dotted("Button")));
    EXPECT_EQ(extraRuns, 0);
    EXPECT_TRUE(known(extra + ".More"));
    EXPECT_EQ(extraRuns, 1);
}

// Another library of the family waits to add a class to the form package itself, after the form library has loaded:
// the package has come, by a need or by the entry point, but not the class.
void loadFormLibraryThenWaitToAddToIt() {
    loadFormLibrary();
    COSPackage::registerOnFirstNeed(makeInternedName(formPackage), [] {
        ++extraRuns;
        addFamilyClass(*package(formPackage), formPackage, "Added");
    });
}

void expectTheAddedClassToComeOnce() {
    EXPECT_TRUE(known(dotted("Added")));
    EXPECT_EQ(extraRuns, 1);
    EXPECT_EQ(formClasses().size(), 45U);
    EXPECT_TRUE(known(dotted("Widget")));
    EXPECT_FALSE(known(dotted("Nothing")));
    EXPECT_EQ(extraRuns, 1);
}

TEST(Family, ALibraryThatWaitsWithTheNameOfTheFormPackageComesAfterANeedBroughtIt) {
    loadFormLibraryThenWaitToAddToIt();
    EXPECT_TRUE(known(dotted("Button")));
    EXPECT_EQ(extraRuns, 0);
    expectTheAddedClassToComeOnce();
}

TEST(Family, ALibraryThatWaitsWithTheNameOfTheFormPackageComesAfterTheEntryPointBroughtIt) {
    loadFormLibraryThenWaitToAddToIt();
    script::load(FORM_LIBRARY);
    EXPECT_EQ(extraRuns, 0);
    expectTheAddedClassToComeOnce();
}

// The form package comes inside another registration, which fails: the form classes are withdrawn with it, but not
// from under the objects made meanwhile.
Value keptIcon;
int toolRuns = 0;

TEST(Family, AnObjectMadeInARegistrationThatFailsKeepsWorking) {
    loadFormLibrary();
    std::string const tools = "zorvfamily.tools";
    COSPackage::registerOnFirstNeed(makeInternedName(tools), [] {
        registerFamilyPackage("zorvfamily.tools", "Tool");
        Value icon = script::construct(dotted("Icon"));
        if (++toolRuns > 1) return;
        keptIcon = icon;
        keptIcon.set("IconClass", u"kept");
        tesk::refuseValue();
    });

    EXPECT_RAISES("InvalidValue", known(tools + ".Tool"));
    EXPECT_FALSE(package(tools));
    EXPECT_FALSE(package(formPackage));

    EXPECT_EQ(keptIcon.className(), dotted("Icon"));
    EXPECT_EQ(text(keptIcon.get("IconClass")), "kept");
    keptIcon.set("IconClass", u"still kept");
    EXPECT_EQ(text(keptIcon.get("IconClass")), "still kept");
    // A need of its own brings the package again, and the kept object meets the new class's objects.
    Value const other = datatype(dotted("Icon"), "IconClass", u"still kept");
    EXPECT_EQ(formClasses().size(), 44U);
    EXPECT_TRUE(other.call("eq", keptIcon).as<bool>());

    EXPECT_TRUE(known(tools + ".Tool"));
    EXPECT_EQ(toolRuns, 2);
    EXPECT_EQ(text(keptIcon.get("IconClass")), "still kept");
}

}  // namespace
}  // namespace test
