/*
 * Exercises the scripting host's packages, classes, methods and object bindings by registering
 * small classes and then using them by name, through `script::Value` or the registries themselves.
 * Packages, classes, conversions and waiting registrations live in registries that belong to the
 * process, and the tests do not empty them, so what one test registers can still be found by the
 * next. Registration merely stores a class's member function; it runs when the definition is first
 * needed, which lets classes name superclasses that come later. A registration given to
 * `registerOnFirstNeed` likewise waits until a class lookup needs its package, and one that raises
 * has its effects withdrawn as a whole.
 */
#include <gtest/gtest.h>

#include "support/Raised.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"
#include "zorvapp_form_datamodel/platform/host/factory/ClassOf.h"
#include "zorvapp_form_datamodel/platform/host/factory/HandleClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/factory/MethodImpl.h"
#include "zorvapp_form_datamodel/platform/host/factory/NonHandleClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/factory/PropertyAdapters.h"
#include "zorvapp_form_datamodel/platform/host/lq/EmptyParentPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

namespace {

using namespace tesk;
using namespace tesk::factory;
using basic::BindingRegistry;
using kz::zero::lq::EmptyParentPackage;
using script::Value;

struct Thing {
    double weight = 0;
    // Grows by one with each `HandleClass::release`, so a test can tell how often, and by when,
    // the host let go of the object.
    int releases = 0;
};

// Counts a release instead of deleting, because the tests bind objects that stand on their own
// stack. The pointer must be that of a `Thing`, as the cast from `void*` checks nothing.
class HandleClass final : public ClassOf<HandleClassInfo> {
    using ClassOf::ClassOf;
    void release(void* object) const noexcept override { ++static_cast<Thing*>(object)->releases; }
};

// Null when no such package is registered. The lookup does not run a registration that still waits
// for the name.
COSPackage* package(std::string_view name) { return COSPackage::getPackage(makeInternedName(name)); }

// Takes the full dotted name and makes the parents that are missing: "top.middle.lower.leaf" gives
// a package whose own name is "leaf".
COSPackage& registerPackage(std::string_view name) {
    return EmptyParentPackage::registerPackage(std::make_unique<EmptyParentPackage>(name));
}

// Prefixes the package, so "Base" is found as "test.Base". `Info` picks the kind of class. A name
// that is taken already gets the new class in place of the old one.
template <class Info = HandleClass>
COSClass const& addClass(std::string const& name, Members members) {
    return registerPackage("test").addClass(std::make_unique<Info>("test." + name, std::move(members)));
}

void addWeight(COSClassDefinition& definition) {
    addProperty<double, Thing>(
        definition, "Weight", [](Thing& thing) { return thing.weight; },
        [](Thing& thing, double const& weight) { thing.weight = weight; });
    // A method with the class's own name is its constructor. It is not inherited: a class that
    // derives from one with `addWeight` still raises NoConstructor. The empty body binds no
    // program object to what is constructed.
    addMethod(definition, definition.getName(), createSignature("", types::any), [](COSCall&) {});
}

// The closure copies the view, not its characters, and runs long after this call returns. The name
// passed must therefore outlive the registered class, as a string literal does.
Members deriveFrom(std::string_view superclass) {
    return [=](COSClassDefinition& definition) { definition.setSuperclass(makeInternedName(superclass)); };
}

// Binds the address of `thing`, which must outlive the arrays made from it. A second call while an
// array still lives gives the same scripting object; a class that is not registered raises.
Value objectOf(Thing& thing, std::string_view className) {
    return BindingRegistry::announce(&thing, makeInternedName(className)).array;
}

TEST(Packages, OnlyMissingParentsAreMade) {
    COSPackage const& known = registerPackage("top.middle");
    EXPECT_STREQ(registerPackage("top.middle.lower.leaf").info().getName(), "leaf");
    // The same address shows that a parent already there is kept, not replaced by an empty one.
    EXPECT_EQ(package("top.middle"), &known);
    EXPECT_STREQ(package("top.middle.lower")->info().getName(), "lower");

    // The leading dot makes the first part of the name empty, which is refused.
    EXPECT_RAISES("InvalidValue", registerPackage(".nameless.child"));
}

// Converts nothing. The tests compare just its address, to tell which registration of a conversion
// is in force.
struct NoConversion final : COSConversion {
    std::optional<ryArray> convert(ryArray const&) const override { return std::nullopt; }
};

/// Registers a package of its own, takes over a class and a conversion of another, and fails on its first run.
int firstNeedRuns = 0;
void registerNeededPackage() {
    registerPackage("needed").addClass(std::make_unique<HandleClass>("needed.Class", noMembers));
    registerPackage("replaced").addClass(std::make_unique<HandleClass>("replaced.Kept", noMembers));
    COSTypeRepository::addConversion(makeInternedName(types::any), makeInternedName("replaced.Kept"),
                                     std::make_unique<NoConversion>());
    // Raises last, so that the failed run leaves a new package, a replaced class and a replaced
    // conversion to be withdrawn.
    if (++firstNeedRuns == 1) refuseValue();
}

TEST(Packages, AFirstNeedThatFailsIsWithdrawnWholeAndTheNextNeedRunsItAgain) {
    auto const any = makeInternedName(types::any), kept = makeInternedName("replaced.Kept");
    COSClass const& earlierClass =
        registerPackage("replaced").addClass(std::make_unique<HandleClass>("replaced.Kept", noMembers));
    COSTypeRepository::addConversion(any, kept, std::make_unique<NoConversion>());
    COSConversion const* const earlierConversion = COSTypeRepository::getConversion(any, kept);
    COSPackage::registerOnFirstNeed(makeInternedName("needed"), registerNeededPackage);

    // The lookup is what runs the waiting registration, and its error reaches the caller of the
    // lookup.
    EXPECT_RAISES("InvalidValue", COSClass::getClass(makeInternedName("needed.Class")));
    EXPECT_EQ(package("needed"), nullptr);
    // Withdrawal must bring back the very objects that were replaced, so they have to stay alive
    // while the registration runs; an equal copy would fail here.
    EXPECT_EQ(COSClass::getClass(kept), &earlierClass);
    EXPECT_EQ(COSTypeRepository::getConversion(any, kept), earlierConversion);

    EXPECT_NE(COSClass::getClass(makeInternedName("needed.Class")), nullptr);
    EXPECT_NE(COSClass::getClass(kept), &earlierClass);
    EXPECT_EQ(firstNeedRuns, 2);
    // After a run that succeeded the registration no longer waits, so a class missing from its
    // package does not run it again.
    EXPECT_EQ(COSClass::getClass(makeInternedName("needed.Other")), nullptr);
    EXPECT_EQ(firstNeedRuns, 2);
}

// A library of the family registered "family.member" through its entry point, which made the parent "family" that no
// one had registered yet; another library waits to bring the parent with a class of its own.
int familyRuns = 0;

TEST(Packages, AParentThatWaitsComesThoughAnotherPackageMadeOneOfItsName) {
    registerPackage("family.member").addClass(std::make_unique<HandleClass>("family.member.Class", noMembers));
    COSPackage::registerOnFirstNeed(makeInternedName("family"), [] {
        ++familyRuns;
        registerPackage("family").addClass(std::make_unique<HandleClass>("family.Shared", noMembers));
    });

    // The package "family" exists by now, made as a parent, so finding a package of that name must
    // not count as the need being met.
    EXPECT_NE(COSClass::getClass(makeInternedName("family.Shared")), nullptr);
    EXPECT_EQ(familyRuns, 1);
    EXPECT_NE(COSClass::getClass(makeInternedName("family.member.Class")), nullptr);
    EXPECT_EQ(COSClass::getClass(makeInternedName("family.Other")), nullptr);
    EXPECT_EQ(familyRuns, 1);
}

// A class registered before a registration that fails, whose definition is first needed inside it, finds there its
// superclass in a package that came inside it too and is withdrawn with it.
TEST(Packages, AClassKeepsASuperclassThatAFailedRegistrationWithdrew) {
    registerPackage("early").addClass(std::make_unique<HandleClass>("early.Derived", deriveFrom("late.Base")));
    COSPackage::registerOnFirstNeed(makeInternedName("late"), [] {
        registerPackage("late").addClass(std::make_unique<HandleClass>("late.Base", addWeight));
    });
    // The definition of early.Derived looks for late.Base, which runs the registration of "late"
    // inside this one. The error raised afterwards withdraws both packages.
    COSPackage::registerOnFirstNeed(makeInternedName("failing"), [] {
        registerPackage("failing");
        (void)COSClass::named(makeInternedName("early.Derived")).definition();
        refuseValue();
    });

    EXPECT_RAISES("InvalidValue", COSClass::getClass(makeInternedName("failing.Class")));
    EXPECT_EQ(package("late"), nullptr);
    Thing thing;
    // The definition of early.Derived was completed inside the failed registration and is kept, so
    // the withdrawn superclass must live on for its inherited members to work.
    Value object = objectOf(thing, "early.Derived");
    object.set("Weight", 3);
    EXPECT_EQ(object.get("Weight").as<double>(), 3.0);
    EXPECT_TRUE(COSClass::named(makeInternedName("early.Derived")).isA(makeInternedName("late.Base")));
}

// Two libraries of a family wait to bring a class each into a package of one name; the first one's registration may
// fail every time.
int sharedRuns[2] = {};
// Stands outside the function because the registrations capture nothing and read it when they run,
// after the function has returned.
bool firstSharedFails = false;

void waitWithTwoLibrariesOfOnePackageName(bool firstFails) {
    firstSharedFails = firstFails;
    COSPackage::registerOnFirstNeed(makeInternedName("shared"), [] {
        ++sharedRuns[0];
        registerPackage("shared").addClass(std::make_unique<HandleClass>("shared.First", noMembers));
        if (firstSharedFails) refuseValue();
    });
    COSPackage::registerOnFirstNeed(makeInternedName("shared"), [] {
        ++sharedRuns[1];
        registerPackage("shared").addClass(std::make_unique<HandleClass>("shared.Second", noMembers));
    });
}

// A vector lets EXPECT_EQ compare and print the counts; plain arrays would be compared by address.
std::vector<int> runsOfShared() { return {sharedRuns[0], sharedRuns[1]}; }

// Asking for the second class runs both registrations, since the name of a package does not tell
// which of them brings the class. The counts are not reset, so they must start at zero here.
TEST(Packages, TwoLibrariesThatWaitWithOnePackageNameEachBringTheirOwnClass) {
    waitWithTwoLibrariesOfOnePackageName(false);

    EXPECT_NE(COSClass::getClass(makeInternedName("shared.Second")), nullptr);
    EXPECT_EQ(runsOfShared(), (std::vector{1, 1}));
    EXPECT_NE(COSClass::getClass(makeInternedName("shared.First")), nullptr);
    EXPECT_EQ(COSClass::getClass(makeInternedName("shared.Third")), nullptr);
    EXPECT_EQ(runsOfShared(), (std::vector{1, 1}));
}

TEST(Packages, ALibraryThatFailsKeepsNoClassOfAnotherThatWaitsWithTheSamePackageNameAway) {
    waitWithTwoLibrariesOfOnePackageName(true);

    EXPECT_NE(COSClass::getClass(makeInternedName("shared.Second")), nullptr);
    // The first registration ran and failed, yet its error is not raised, as the class asked for
    // was found.
    EXPECT_EQ(runsOfShared(), (std::vector{1, 1}));
    EXPECT_RAISES("InvalidValue", COSClass::getClass(makeInternedName("shared.First")));
    // Asking for the failed one's class tries that registration again and raises its error, while
    // the one that succeeded stays at one run.
    EXPECT_EQ(runsOfShared(), (std::vector{2, 1}));
    EXPECT_NE(COSClass::getClass(makeInternedName("shared.Second")), nullptr);
    EXPECT_EQ(runsOfShared(), (std::vector{2, 1}));
}

/// Whether every class that the package lists is the one that its name finds.
bool listsWhatIsFound(COSPackage const& listing) {
    // Compares addresses, so a replaced class that is still listed counts as wrong even though its
    // name finds a class.
    for (auto const* type : listing.classes())
        if (COSClass::getClass(type->getInternedName()) != type) return false;
    return true;
}

// A registration adds a class to a package that was there before it, and fails on its first run.
int extendingRuns = 0;

TEST(Packages, APackageListsNoClassThatAFailedRegistrationAddedToIt) {
    // Held by reference through the failure and the second run, which shows that the package
    // object stays and its list alone changes. The package must be registered before the test
    // begins.
    COSPackage const& before = *package("kz.zero");
    std::size_t const listed = before.classes().size();
    auto const extra = makeInternedName("kz.zero.Extra");
    COSPackage::registerOnFirstNeed(makeInternedName("extending"), [] {
        package("kz.zero")->addClass(std::make_unique<HandleClass>("kz.zero.Extra", noMembers));
        registerPackage("extending").addClass(std::make_unique<HandleClass>("extending.Class", noMembers));
        if (++extendingRuns == 1) refuseValue();
    });

    EXPECT_RAISES("InvalidValue", COSClass::getClass(makeInternedName("extending.Class")));
    EXPECT_EQ(COSClass::getClass(extra), nullptr);
    EXPECT_EQ(before.classes().size(), listed);
    EXPECT_TRUE(listsWhatIsFound(before));

    EXPECT_NE(COSClass::getClass(makeInternedName("extending.Class")), nullptr);
    EXPECT_EQ(before.classes().size(), listed + 1);
    EXPECT_EQ(before.classes().back(), COSClass::getClass(extra));
    EXPECT_TRUE(listsWhatIsFound(before));

    // Registered again, it is listed once: as the class that its name finds.
    package("kz.zero")->addClass(std::make_unique<HandleClass>("kz.zero.Extra", noMembers));
    EXPECT_EQ(before.classes().size(), listed + 1);
    EXPECT_TRUE(listsWhatIsFound(before));
}

TEST(Classes, MembersAreInheritedAndMissingOnesAreNamed) {
    addClass("Base", [](COSClassDefinition& definition) {
        addWeight(definition);
        addReadOnlyProperty<bool, Thing>(definition, "Heavy", [](Thing& thing) { return thing.weight > 10; });
        // Makes the name known without a method behind it, so a call still raises NoSuchMethod.
        definition.addMethodName(makeInternedName("reserved"));
    });
    addClass("Derived", deriveFrom("test.Base"));
    Thing thing;
    Value object = objectOf(thing, "test.Derived");

    // The integer 12 reaches the double through the setter inherited from test.Base, and Heavy
    // then reads true because 12 > 10.
    object.set("Weight", 12);
    EXPECT_EQ(thing.weight, 12.0);
    EXPECT_TRUE(object.get("Heavy").as<bool>());

    EXPECT_RAISES("CannotCastIncompatibleTypes(double scalar)", object.set("Weight", Value()));
    // Errors name the class of the object, test.Derived, though the property is declared in
    // test.Base.
    EXPECT_RAISES("CannotSetReadOnlyProperty(test.Derived.Heavy)", object.set("Heavy", false));
    EXPECT_RAISES("NoSuchProperty(Height, test.Derived)", object.get("Height"));
    EXPECT_RAISES("NoSuchMethod(reserved, test.Derived)", object.call("reserved"));
    EXPECT_RAISES("NoSuchMethod", object.call("Base"));  // a constructor needs an object under construction
    EXPECT_RAISES("NoSuchMethod(size, double)", Value(1.0).call("size"));
    EXPECT_RAISES("NoConstructor(test.Derived)", script::construct("test.Derived"));
    EXPECT_RAISES("NoSuchClass(test.Other)", script::construct("test.Other"));
    EXPECT_RAISES("CannotLoadLibrary", script::load("libvxmissing.so"));
}

TEST(Classes, AnObjectBoundToNothingIsReportedToTheHost) {
    addClass("Unbound", addWeight);
    EXPECT_RAISES("InvalidHandle", script::construct("test.Unbound").get("Weight"));
    EXPECT_EQ(ryLastErrorId(), "TARNEX:class:InvalidHandle");
    EXPECT_RAISES("InvalidHandle", Value(u"text").get("Weight"));
}

TEST(Classes, DefinitionIsLazyReentrantAndRetriedAfterAFailure) {
    // Shared with the closure, which the registry keeps after the test's own variables are gone.
    auto const runs = std::make_shared<int>(0);
    COSClass const& type = addClass("Lazy", [runs](COSClassDefinition& definition) {
        addWeight(definition);
        // Needs the definition that is being made. It has to come after `addWeight`, which adds
        // the constructor, and must not start another run.
        script::construct("test.Lazy");
        if (++*runs == 1) refuseValue();
    });
    EXPECT_EQ(*runs, 0);
    EXPECT_RAISES("InvalidValue", type.definition());
    // One property, not two: what the failed first run had added is discarded before the second.
    EXPECT_EQ(type.definition().properties().size(), 1u);
    script::construct("test.Lazy");
    EXPECT_EQ(*runs, 2);
}

TEST(Classes, ACycleOfSuperclassesIsRefused) {
    COSClass const& hen = addClass("Hen", deriveFrom("test.Egg"));
    addClass("Egg", deriveFrom("test.Hen"));
    // Hen needs Egg, whose superclass is Hen again; without a check the definitions would call
    // each other without end.
    EXPECT_RAISES("InvalidValue", hen.definition());
}

TEST(Methods, SlotsHoldWhatTheSignatureDeclares) {
    addClass("Calculator", [](COSClassDefinition& definition) {
        auto const negate = [](COSCall& call) { call.deliver(toSlot(-call.slot(0).as<std::int32_t>())); };
        addMethod(definition, "negate", createSignature("", types::int32Scalar, {types::int32Scalar}), negate,
                  {MethodAttributes::Static});
    });
    Thing thing;
    EXPECT_EQ(script::call("test.Calculator", "negate", 5.0).as<int>(), -5);
    // The static method does not receive the object, so -7 lands in slot 0 and gives 7. The second
    // argument is beyond the signature and is dropped.
    EXPECT_EQ(objectOf(thing, "test.Calculator").call("negate", -7, u"ignored").as<int>(), 7);
    EXPECT_RAISES("InvalidValue", script::call("test.Calculator", "negate"));
}

TEST(Methods, TheNarrowestAccessBitWins) {
    // 0xC0 is 0x80 with 0x40 and gives 1, 0x140 is 0x100 with 0x40 and gives 2, and 0x180 is 0x100
    // with 0x80 and gives 1. So 0x80 wins over both others, and 0x100 over 0x40.
    for (auto const& [word, access] : {std::pair{0x20u, 0}, {0x40u, 5}, {0xC0u, 1}, {0x140u, 2}, {0x180u, 1}}) {
        impl::MethodImpl const method("m", createSignature("", types::any), {word}, nullptr);
        EXPECT_EQ(static_cast<int>(method.getMemberAccess()), access) << word;
    }
}

TEST(Bindings, AProgramObjectHasOneScriptingObjectUntilTheLastArrayGoes) {
    addClass("Shared", addWeight);
    Thing thing;
    {
        Value first = objectOf(thing, "test.Shared");
        addClass("Shared", addWeight);  // registered again
        auto const second = BindingRegistry::announce(&thing, makeInternedName("test.Shared"));
        EXPECT_FALSE(second.isNew);
        EXPECT_EQ(omGetArrayElement(first.array(), 0), omGetArrayElement(second.array, 0));

        first.set("Weight", 3);
        // Drops one of two arrays that share the scripting object; the other still holds it, so
        // nothing is released until the block ends.
        first = Value();
        EXPECT_EQ(Value(second.array).get("Weight").as<int>(), 3);
        EXPECT_EQ(thing.releases, 0);
    }
    EXPECT_EQ(thing.releases, 1);
    // The release ended the binding, so the same address gets a new scripting object.
    EXPECT_TRUE(BindingRegistry::announce(&thing, makeInternedName("test.Shared")).isNew);
    EXPECT_RAISES("CannotCastIncompatibleTypes(test.Unknown)", objectOf(thing, "test.Unknown"));
}

TEST(Bindings, ObjectsOfAValueClassCopyByValue) {
    addClass<ClassOf<NonHandleClassInfo<Thing>>>("Copied", addWeight);
    Value original = script::construct("test.Copied");
    original.set("Weight", 1);
    Value copy = original;
    // The copy and the cell are both taken while Weight is 1. The later writes of 2 and 3 must
    // each stay in their own object, leaving 1 in the cell.
    Value const inCell = script::cell({original});

    copy.set("Weight", 2);
    original.set("Weight", 3);
    EXPECT_EQ(inCell.split().at(0).get("Weight").as<int>(), 1);
    EXPECT_EQ(copy.get("Weight").as<int>(), 2);
    EXPECT_EQ(original.get("Weight").as<int>(), 3);
}

}  // namespace
