#pragma once

#include <span>

#include "zorvapp_form_datamodel/package/Slot.h"
#include "zorvapp_form_datamodel/platform/framework/Invocation.h"
#include "zorvapp_form_datamodel/platform/framework/meta/PropertySerializerRegistry.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Type.h"

// The code that the meta-model registers for its types and events. It needs the C++ types, which stand on this floor,
// so the floors above define these lists. They are constants, ready before any initialiser runs.

namespace zorvgui::internal::form::model {

struct TypeSupport {
    Slot type;
    kz::zero::meta::CollectionFactory createCollection;
    kz::zero::meta::BuilderFactory createBuilder = nullptr;
    void (*registerSerializers)(kz::zero::meta::Type const&, kz::zero::meta::PropertySerializerRegistry&) = nullptr;
};

struct EventSupport {
    Slot event;
    std::unique_ptr<kz::zero::meta::AbstractMethodInvoker> (*createInvoker)();
};

std::span<TypeSupport const> valueTypeSupport();
std::span<TypeSupport const> classSupport();
std::span<EventSupport const> eventSupport();

}  // namespace zorvgui::internal::form::model
