#include "zorvapp_form_datamodel/platform/host/tesk/Dispatch.h"

#include "zorvapp_form_datamodel/platform/host/ry/ryErrors.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

using namespace tesk;

namespace {

/// The reference keeps the object alive through the call, whatever an observer does to the caller's array.
COSInterfacePtr firstObjectOf(ryArray const& self) {
    auto object = omGetArrayElement(self, 0);
    if (!object) refuseHandle();
    return object;
}

/// Replaces the first object of `self`, which is `object`, by a copy.
COSInterfacePtr unshare(ryArray& self, COSInterface const& object) {
    COSClass const& type = object.getClass();
    auto copy = COSInterface::create(type);
    type.info().copyInstance(copy->getBoundObject(type.getInternedName()),
                             object.getBoundObject(type.getInternedName()));

    auto row = *self.as<ryArray::Objects>();
    row.objects.front() = copy;
    self = ryArray(std::move(row));
    return copy;
}

/// Signatures are not enforced, but a slot must hold what its declared type says.
std::vector<COSValue> slotsOf(std::span<ryArray const> arguments, COSMethodInfo const& method) {
    auto const& types = method.getMethodSignature().inputTypes;
    std::vector<COSValue> slots;
    slots.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::optional<ryArray> converted;
        bool const raw = i < types.size() && types[i].isRaw();
        slots.push_back(raw ? types[i].toSlot(arguments[i], converted) : COSValue::lending(arguments[i]));
    }
    return slots;
}

ryArray invoke(COSMethodInfo const& method, std::span<ryArray const> arguments, COSClient const& client) {
    auto const slots = slotsOf(arguments, method);
    COSCall call{client, slots};
    method.invoke(call);
    if (call.resultCount == 0) return {};

    COSType const& type = method.getMethodSignature().outputType;
    ryArray result = type.fromSlot(call.result);
    if (!type.isRaw()) ryDestroyArray(call.result);
    return result;
}

}  // namespace

ryArray omConstructObjectWithClient(COSInterned className, std::span<ryArray const> arguments,
                                    COSClient const& client) {
    COSClass const& type = COSClass::named(className);
    COSMethodInfo const& constructor = type.getConstructor();

    ryArray object = type.info().isEnumeration() ? omCreateBuiltinBasedArrayFromUnderlyingArray(className, {})
                                                 : omCreateArray(COSInterface::create(type));
    auto const slots = slotsOf(arguments, constructor);
    COSCall call{client, slots, COSValue::lending(object)};
    constructor.invoke(call);
    return object;
}

ryArray omGetProperty(ryArray const& self, std::string_view name) {
    auto const object = firstObjectOf(self);
    auto const& property = object->getClass().getProperty(name);

    COSValue const word = property.info->get(*object);
    ryArray value = property.type.fromSlot(word);
    property.info->releaseValue(word);
    return value;
}

void omSetProperty(ryArray& self, std::string_view name, ryArray const& value) {
    auto object = firstObjectOf(self);
    COSClass const& type = object->getClass();
    auto const& property = type.getProperty(name);
    if (property.info->isReadOnly()) refuseAssignment(name, type.getInternedName().view());

    std::optional<ryArray> converted;
    COSValue const word = property.type.toSlot(value, converted);

    constexpr unsigned ourReferences = 2;  // `self` and `object`
    if (object->use_count() > ourReferences && !type.info().isHandle()) object = unshare(self, *object);
    property.info->set(*object, word);
}

ryArray omCallMethod(ryArray const& self, std::string_view name, std::span<ryArray const> arguments,
                     COSClient const& client) {
    auto const* type = omGetClass(self);
    if (!type) {
        kz::zero::reportException(messages::key_NoSuchMethod(std::string(name), std::string(ryGetClassName(self))));
    }
    COSMethodInfo const& method = type->getMethod(name);
    if (method.isStatic()) return invoke(method, arguments, client);

    std::vector<ryArray> all{self};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return invoke(method, all, client);
}

ryArray omCallMethod(COSClass const& type, std::string_view name, std::span<ryArray const> arguments,
                     COSClient const& client) {
    return invoke(type.getMethod(name), arguments, client);
}
