/*
 * Lets scripts listen to the events of an element and raise them. A listener goes into connect,
 * which wraps it in a handler on the event and gives back a connection that can end it. Raising
 * goes the other way: the script's arguments become values, and the owner of the event invokes its
 * operation. Both directions share one rule for values: model elements are converted by their
 * metaclass, everything else by the marshaler registered for its type.
 */
#include "zorvapp_form_datamodel/platform/host/lq/EventClasses.h"

#include "zorvapp_form_datamodel/platform/framework/ReflectiveHandler.h"
#include "zorvapp_form_datamodel/platform/host/factory/ClassOf.h"
#include "zorvapp_form_datamodel/platform/host/factory/MethodImpl.h"
#include "zorvapp_form_datamodel/platform/host/factory/NonHandleClassInfo.h"
#include "zorvapp_form_datamodel/platform/host/factory/PropertyAdapters.h"
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/platform/host/lq/KZ0WrapperInfo.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"

namespace kz::zero::lq {
namespace {

using namespace tesk;
using namespace tesk::factory;

using boost::signals2::connection;
using Registrar = EmptyParentPackage::Registrar;

ryArray toArray(Value const& value) {
    if (auto const type = meta::Class::cast(value.type)) return toScriptingArray(value.getValue<ModelElement>(), type);
    return Registrar::getTypeMarshaler(value.type).toRyArray(value);
}

// The declared argument decides the conversion, not the array: the marshaler reads a sequence
// where the upper bound is above 1, and a single value otherwise.
Value toValue(ryArray const& array, meta::Argument const& argument) {
    if (auto const type = meta::Class::cast(argument->getType())) return Value(type, fromScriptingArray(array, type));
    ValueMarshaler const& marshaler = Registrar::getTypeMarshaler(argument->getType());
    return argument->getUpper() > 1 ? marshaler.toUnmanagedSequenceValue(array) : marshaler.fromRyArray(array);
}

// Object must be the type under which className is bound, since the untyped pointer is cast
// without a further check.
template <class Object>
Object& selfOf(COSCall const& call, std::string_view className) {
    return impl::validateSelfPointer<Object>(omGetBoundObject(call.argument(0), makeInternedName(className)));
}

// An event lives inside its owner, so the owner must be valid before the event is used.
meta::AbstractEvent& eventOf(COSCall const& call) {
    auto& event = selfOf<meta::AbstractEvent>(call, classes::event);
    requireValid(event.getOwner());
    return event;
}

void connect(COSCall& call) {
    meta::AbstractEvent& event = eventOf(call);
    auto const* listener =
        static_cast<Listener*>(omGetBoundObject(call.argument(1), makeInternedName(classes::listener)));
    if (!listener) refuseCast(classes::listener);
    if (!*listener) refuseValue();  // a listener object made by the host holds no function

    // The result is made first, so that a listener is never connected with no way to disconnect it.
    auto const className = makeInternedName(classes::connection);
    // The new object already holds a default connection; the assignment below replaces it with the
    // live one.
    auto result = std::make_unique<ryArray>(omCreateArray(COSInterface::create(COSClass::forValuesOf(className))));
    *static_cast<connection*>(omGetBoundObject(*result, className)) = event.connect(
        meta::makeHandler([listener = *listener](ModelElement const& owner, std::vector<Value> const& values) {
            // The handler has its own copy of the function, so it does not depend on the script's
            // listener object. The arguments are converted afresh on each call.
            std::vector<ryArray> arguments;
            for (Value const& value : values) arguments.push_back(toArray(value));
            listener(Converter<ModelElement>::toArray(owner), arguments);
        }));
    call.deliver(COSValue::owning(std::move(result)));
}

void raise(COSCall& call) {
    meta::AbstractEvent const& event = eventOf(call);
    auto const& declared = event.getOperation()->getArguments();
    // Argument 0 is the event itself. An event that declares two arguments therefore needs a call
    // with three.
    auto const given = call.arguments.subspan(1);
    if (given.size() != declared.size()) refuseValue();

    // All arguments are converted before the operation is invoked, so one that is refused leaves
    // the event unraised.
    std::vector<Value> values;
    for (std::size_t i = 0; i < given.size(); ++i) values.push_back(toValue(given[i].array(), declared[i]));
    event.getOwner()->invoke(event.getOperation(), values);
}

void defineEvent(COSClassDefinition& definition) {
    addMethod(definition, "connect", createSignature("", classes::connection, {classes::event, classes::listener}),
              connect);
    // The signature names only the event, because the number and types of the other arguments
    // differ per event; raise checks them against the operation.
    addMethod(definition, "raise", createSignature("", types::any, {classes::event}), raise);
}

void defineConnection(COSClassDefinition& definition) {
    // Disconnecting a connection that has already ended has no effect.
    addMethod(definition, "disconnect", createSignature("", types::any, {classes::connection}),
              [](COSCall& call) { selfOf<connection>(call, classes::connection).disconnect(); });
}

}  // namespace

ryArray makeListener(Listener const& listener) {
    if (!listener) refuseValue();
    return basic::BindingRegistry::announceWithoutStoring(&listener, makeInternedName(classes::listener));
}

// Events are bound by handle, and releasing one drops the reference on its owner. Listeners and
// connections are values with no owner to count.
void addEventClasses(COSPackage& package) {
    package.addClass(std::make_unique<ClassOf<KZ0WrapperInfo<meta::AbstractEvent>>>(classes::event, defineEvent));
    package.addClass(std::make_unique<ClassOf<NonHandleClassInfo<Listener>>>(classes::listener, noMembers));
    package.addClass(std::make_unique<ClassOf<NonHandleClassInfo<connection>>>(classes::connection, defineConnection));
}

}  // namespace kz::zero::lq
