// A host loads the library while memory runs out, at each allocation in turn, each in a process of its own that has not
// loaded it yet: the load must raise as such failures do, leave nothing half-registered, and a later load or need must
// bring the whole package.

#include <dlfcn.h>

#include "support/AllocationFailure.h"
#include "support/FormPackage.h"
#include "support/FreshProcesses.h"
#include "zorvapp_form_datamodel/platform/host/Script.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSType.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSTypeRepository.h"
#include "zorvapp_form_datamodel/platform/host/tesk/NameTable.h"

namespace test {
namespace {

using Registrar = kz::zero::lq::EmptyParentPackage::Registrar;

/// The types that have marshalers of the library's own.
constexpr std::string_view valueTypes[] = {"AccessoryPosition", "Alignment",     "Emphasis",    "FieldWidth",
                                           "HeadingLevel",      "LabelPosition", "MessageType", "Syntax",
                                           "TabPosition",       "Icon",          "LinkParam",   "UiMessage"};

/// How many of them have a marshaler, found without bringing anything.
std::size_t marshalers() {
    std::size_t found = 0;
    for (std::string_view type : valueTypes) {
        found += Registrar::findTypeMarshaler(kz::zero::internal::registeredType(dotted(type))) != nullptr;
    }
    return found;
}

bool convertsTexts() {
    return tesk::COSTypeRepository::getConversion(tesk::makeInternedName(tesk::types::any),
                                                  tesk::makeInternedName(dotted("Alignment"))) != nullptr;
}

/// The library as a whole load leaves it: its package, the package's conversions, and every marshaler, which converts.
bool wholeLibrary() {
    if (!wholePackage() || !convertsTexts() || marshalers() != std::size(valueTypes)) return false;
    auto const syntax = kz::zero::internal::registeredType(dotted("Syntax"));
    script::Value const cpp = Registrar::getTypeMarshaler(syntax).valueToArray(kz::zero::Value(syntax, 4));
    return cpp.call("getLiteral").as<std::u16string>() == u"CPP" &&
           script::construct(dotted("Alignment"), 1).call("getLiteral").as<std::u16string>() == u"LEFT";
}

struct Road {
    char const* name;
    /// What the program does once memory is there again, after the load failed: it need not load the library again.
    void (*again)();
};

void PrintTo(Road const& road, std::ostream* out) { *out << road.name; }

constexpr Road roads[] = {
    {"load again", [] { script::load(FORM_LIBRARY); }},
    {"a need", [] { (void)script::construct(dotted("Button"), script::construct("kz.zero.Model")); }},
    {"a marshaler",
     [] {
         // Where the meta-model is there, its marshalers are, or come with their package.
         for (std::string_view type : valueTypes) {
             if (auto const found = kz::zero::internal::registeredType(dotted(type))) {
                 (void)Registrar::getTypeMarshaler(found);
             }
         }
         if (!wholePackage()) script::load(FORM_LIBRARY);
     }},
};

Outcome loadWith(long allocations, Road const& road) {
    auto const& packages = tesk::NameTable<tesk::COSPackage>::instance();
    auto const& classes = tesk::NameTable<tesk::COSClass>::instance();
    std::size_t const packagesBefore = packages.size(), classesBefore = classes.size();
    try {
        if (getsBy(allocations, [] { script::load(FORM_LIBRARY); })) {
            return wholeLibrary() ? Outcome::Succeeded : Outcome::LeftPart;
        }
    } catch (...) {
        return Outcome::OtherError;
    }
    // The marshalers come with the library's load, and the package with the entry point that the host calls then.
    bool const noPackage = packages.size() == packagesBefore && classes.size() == classesBefore && !convertsTexts();
    if (!noPackage || (marshalers() != 0 && marshalers() != std::size(valueTypes))) return Outcome::LeftPart;
    // A meta-model that can be found is whole, and stays: what was found of it goes on being found.
    kz::zero::meta::Type const found = kz::zero::internal::registeredType(dotted("Syntax"));
    try {
        // A load that ran out before it opened the library has left no library to need.
        if (dlopen(FORM_LIBRARY, RTLD_NOW | RTLD_NOLOAD))
            road.again();
        else
            script::load(FORM_LIBRARY);
        if (!found.isEmpty() && kz::zero::internal::registeredType(dotted("Syntax")) != found) return Outcome::LeftPart;
        if (!wholeLibrary()) return Outcome::NextNeedFailed;
    } catch (...) {
        return Outcome::NextNeedFailed;
    }
    return Outcome::Refused;
}

class OutOfMemoryInALoad : public testing::TestWithParam<Road> {};

TEST_P(OutOfMemoryInALoad, RaisesLeavesNothingHalfRegisteredAndTheNextLoadOrNeedBringsTheWholePackage) {
    ASSERT_EQ(dlopen(FORM_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "this process has loaded the library";
    // Each process loads the library anew, which takes long under a sanitizer: four at a time.
    EXPECT_GT(countsInFreshProcesses([&](long allocations) { return loadWith(allocations, GetParam()); }, 4), 1000);
}

INSTANTIATE_TEST_SUITE_P(Roads, OutOfMemoryInALoad, testing::ValuesIn(roads));

}  // namespace
}  // namespace test
