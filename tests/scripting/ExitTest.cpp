// A host's static object, made before the host loads the library, converts the form model's values in its destructor
// while the process leaves, as it does in main. Each case leaves in a process of its own.

#include <cstdlib>
#include <dlfcn.h>
#include <iostream>

#include "scripting/ScriptingTest.h"

namespace test {
namespace {

/// Makes a panel from a record with an enumeration field, reads the field back, and ends the process if it differs.
void makeAPanelAlignedRight(Value const& model) {
    Value const panel = script::construct(dotted("Panel"), model, record({{"FieldLabelAlignment", u"RIGHT"}}));
    if (literal(panel.get("FieldLabelAlignment")) != "RIGHT") std::_Exit(2);
}

/// Keeps a model made after it, and makes a panel in it as it goes: one tells a refusal, the other, whose destructor
/// lets nothing out, ends the process by it.
struct Keeper {
    bool tellsARefusal;
    Value model;

    ~Keeper() {
        if (!tellsARefusal) {
            makeAPanelAlignedRight(model);
            return;
        }
        try {
            makeAPanelAlignedRight(model);
        } catch (std::exception const& refusal) {
            std::cerr << refusal.what() << '\n';
            std::_Exit(1);
        }
    }
};

/// A host that loads the library and makes a panel, or one that only opens the library, so that the package's first
/// need comes while the process leaves.
[[noreturn]] void leaveWithAKeeper(bool tellsARefusal, bool needsThePackage) {
    static Keeper keeper{tellsARefusal, {}};  // made before the library is loaded, so destroyed after its statics
    void* const library = dlopen(FORM_LIBRARY, RTLD_NOW);
    if (needsThePackage) script::load(FORM_LIBRARY);
    keeper.model = script::construct("kz.zero.Model");
    if (needsThePackage) makeAPanelAlignedRight(keeper.model);
    // Closed as far as this host is concerned, the library stays until the process ends.
    dlclose(library);
    if (needsThePackage) dlclose(library);  // the load's own
    if (!dlopen(FORM_LIBRARY, RTLD_NOW | RTLD_NOLOAD)) std::_Exit(4);
    std::exit(0);
}

TEST(Exit, AStaticMadeBeforeTheLoadConvertsTheModelsValuesAsTheProcessLeaves) {
    ASSERT_EQ(dlopen(FORM_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "this process has loaded the library";
    EXPECT_EXIT(leaveWithAKeeper(true, true), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(leaveWithAKeeper(false, true), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(leaveWithAKeeper(true, false), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace test
