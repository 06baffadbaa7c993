#include "zorvapp_form_datamodel/scripting/EntryPoints.h"

#include "zorvapp_form_datamodel/platform/host/lq/ClassNames.h"
#include "zorvapp_form_datamodel/platform/host/lq/EmptyParentPackage.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSPackage.h"
#include "zorvapp_form_datamodel/scripting/DatatypeWrappers.h"
#include "zorvapp_form_datamodel/scripting/ElementWrappers.h"
#include "zorvapp_form_datamodel/scripting/EnumWrappers.h"
#include "zorvapp_form_datamodel/scripting/TypeMarshalers.h"

namespace {

namespace wrappers = zorvgui::internal::form::model::lq;
using kz::zero::lq::EmptyParentPackage;

constexpr char const* packageName = "zorvgui.internal.form.model";

class zorvgui_internal_form_modelPackage final : public EmptyParentPackage {
public:
    zorvgui_internal_form_modelPackage() : EmptyParentPackage(packageName) {}

    void initializePackage(tesk::COSPackage& package) override {
        wrappers::registerElementWrappers(package);
        wrappers::registerEnumWrappers(package);
        wrappers::registerDatatypeWrappers(package);
    }
};

/// The whole registration, run again by every call of the entry point. It also does what the library's load could not
/// do, as when memory ran out while it loaded: so a host that loads the library hears of that from the entry point.
void registerScriptingPackage() {
    wrappers::registerTypeMarshalers();
    // Some properties are of the utilities' scripting classes, so a host that lacks those is refused.
    tesk::COSClass::named(tesk::makeInternedName(kz::zero::lq::classes::annotatedScript));
    EmptyParentPackage::registerPackage(std::make_unique<zorvgui_internal_form_modelPackage>());
}

/// A program that uses the classes by name with no scripting environment to call the entry point, as through
/// `script::Value`, gets the package when it first needs one of them. Waiting allocates nothing, so it waits however
/// short of memory the library's load is.
constinit tesk::COSPackage::FirstNeed firstNeed(packageName, registerScriptingPackage);

struct RegisteredOnFirstNeed {
    RegisteredOnFirstNeed() noexcept { tesk::COSPackage::registerOnFirstNeed(firstNeed); }
} const registeredOnFirstNeed;

}  // namespace

void TXInitialize_zorvapp_form_datamodel() { tesk::COSPackage::registerNow(registerScriptingPackage); }

void TXTerminate_zorvapp_form_datamodel() {}
