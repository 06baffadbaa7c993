/*
 * Keeps one table from the address of a program object to the scripting object that stands for it.
 * `announce` asks the table first and makes a scripting object only on a miss, leaving the
 * insertion to `announceForConstructor`, while `remove` takes the entry out again.
 * `announceWithoutStoring` goes past the table altogether.
 */
#include "zorvapp_form_datamodel/platform/host/factory/BindingRegistry.h"

#include <unordered_map>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"
#include "zorvapp_form_datamodel/platform/host/tesk/ObjectArrays.h"

namespace tesk::factory::basic {
namespace {

auto& bindings() {
    static kz::zero::NeverDestroyed<std::unordered_map<void const*, COSInterface*>> table;
    return *table;
}

COSInterface* boundTo(void const* object) {
    auto const found = bindings().find(object);
    return found != bindings().end() ? found->second : nullptr;
}

}  // namespace

BindingRegistry::Binding BindingRegistry::announce(void* object, COSInterned className) {
    if (!object) return {omCreateTESKEmpty(className), false};
    if (auto* known = boundTo(object)) return {omCreateArray(known), false};
    ryArray instance = omCreateArray(COSInterface::create(COSClass::forValuesOf(className)));
    bool const isNew = announceForConstructor(object, instance);
    return {std::move(instance), isNew};
}

bool BindingRegistry::announceForConstructor(void* object, ryArray& instance) {
    // `try_emplace` leaves an existing entry as it is, so one look-up both tests and inserts. On a
    // hit the freshly made object is dropped from `instance`, which then holds the earlier one.
    auto const [entry, isNew] = bindings().try_emplace(object, omGetArrayElement(instance, 0).get());
    if (isNew) {
        entry->second->bind(object);
    } else {
        instance = omCreateArray(entry->second);
    }
    return isNew;
}

ryArray BindingRegistry::announceWithoutStoring(void const* value, COSInterned className) {
    COSClass const& type = COSClass::forValuesOf(className);
    auto instance = COSInterface::create(type);
    // The new object owns a value already, so this overwrites that value and needs no `bind`.
    type.info().copyInstance(instance->getBoundObject(className), value);
    return omCreateArray(std::move(instance));
}

bool BindingRegistry::remove(void const* object) noexcept { return object && bindings().erase(object) != 0; }

}  // namespace tesk::factory::basic
