// The classes that the host brings with it. They are registered while the platform loads, and defined on first need.

#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/host/lq/CollectionClasses.h"
#include "zorvapp_form_datamodel/platform/host/lq/DataTypeWrapper.h"
#include "zorvapp_form_datamodel/platform/host/lq/EmptyParentPackage.h"
#include "zorvapp_form_datamodel/platform/host/lq/EventClasses.h"
#include "zorvapp_form_datamodel/platform/host/lq/KZ0WrapperInfo.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/utilities/DocRef.h"
#include "zorvapp_form_datamodel/platform/utilities/FileType.h"
#include "zorvapp_form_datamodel/platform/utilities/Range.h"

namespace kz::zero::lq {
namespace {

using namespace tesk;
using namespace tesk::factory;
using namespace zorvapp::internal::util;

// Parents are added on the way: "zorvapp.internal.util" brings "zorvapp" and "zorvapp.internal" if
// the host does not know them yet.
COSPackage& addPackage(std::string_view name) {
    return EmptyParentPackage::registerPackage(std::make_unique<EmptyParentPackage>(name));
}

/// Also builds the enumerators of every enumeration, whose constructors pass their call on to this one.
void constructInt32(COSCall& call) {
    ryArray const converted = COSType(classes::int32).convert(call.argument(0));
    // The pointer is null when the converted array does not hold 32-bit integers; the result then
    // has no values.
    auto const* const numbers = converted.as<std::vector<std::int32_t>>();
    std::vector<std::int32_t> values = numbers ? *numbers : std::vector<std::int32_t>();

    // The object under construction tells which constructor was called: it holds enumerators when
    // the call came from an enumeration, and then the result must keep that class name.
    ryArray& result = call.result.ownedArray();
    auto const* const enumerators = result.as<ryArray::Enumerators>();
    // The class name is read from inside the result, which is safe to replace because the new
    // array is complete before the assignment.
    result = enumerators ? omCreateBuiltinBasedArrayFromUnderlyingArray(enumerators->className, std::move(values))
                         : ryCreateNumericMatrix(std::move(values));
}

void defineInt32(COSClassDefinition& definition) {
    addMethod(definition, definition.getName(), createSignature("", classes::int32, {types::any}), constructInt32);
}

void defineModel(COSClassDefinition& definition) {
    // The temporary model handle lasts to the end of the statement, so the binding can take its
    // own reference before the handle lets go.
    addMethod(definition, definition.getName(), createSignature("", classes::model),
              [](COSCall& call) { bindConstructed<Model::Impl>(*Model::create(), call); });
}

// As a subclass of the model element class, a metaclass object can be used wherever scripts expect
// an element.
void defineMetaClass(COSClassDefinition& definition) {
    definition.setSuperclass(makeInternedName(classes::modelElement));
}

void addFrameworkClasses() {
    using ElementClass = ClassOf<KZ0WrapperInfo<ModelElement::Impl>>;

    // This package must come before "kz.zero.meta". In the other order, registerPackage would find
    // no "kz.zero" and put an empty package there.
    COSPackage& package = addPackage("kz.zero");
    package.addClass(std::make_unique<ClassOf<KZ0WrapperInfo<Model::Impl>>>(classes::model, defineModel));
    package.addClass(std::make_unique<ElementClass>(classes::modelElement, noMembers));
    addCollectionClasses(package);
    addEventClasses(package);
    // Metaclasses share ElementClass with ordinary elements, so both are released through the same
    // base address.
    addPackage("kz.zero.meta").addClass(std::make_unique<ElementClass>(classes::metaClass, defineMetaClass));
}

void addUtilityClasses() {
    COSPackage& package = addPackage("zorvapp.internal.util");
    package.addClass(std::make_unique<DataTypeWrapper<DocRef>>([](COSClassDefinition& definition) {
        // The setter defaults to the getter, so one data member pointer serves for reading and
        // writing. Scripts see the capitalised name.
        addField<DocRef, &DocRef::document>(definition, "Document");
        addField<DocRef, &DocRef::topic>(definition, "Topic");
    }));
    package.addClass(std::make_unique<DataTypeWrapper<FileType>>([](COSClassDefinition& definition) {
        addField<FileType, &FileType::pattern>(definition, "Pattern");
        addField<FileType, &FileType::description>(definition, "Description");
    }));
    package.addClass(std::make_unique<DataTypeWrapper<Range>>([](COSClassDefinition& definition) {
        addField<Range, &Range::start>(definition, "Start");
        addField<Range, &Range::length>(definition, "Length");
    }));
    addPackage("zorvapp.internal.script")
        .addClass(std::make_unique<ClassOf<TeskFactoryClassInfo>>(classes::annotatedScript, noMembers));
}

// The constructor of the one static instance does all the registering, which is why nothing has to
// call it.
struct HostClasses {
    HostClasses() {
        // This class belongs to no package, so it goes to the host directly. The packages follow,
        // framework before utilities.
        COSClass::addClass(makeInternedName(classes::int32),
                           std::make_unique<ClassOf<TeskFactoryClassInfo>>(classes::int32, defineInt32));
        addFrameworkClasses();
        addUtilityClasses();
    }
} const hostClasses;

}  // namespace
}  // namespace kz::zero::lq
