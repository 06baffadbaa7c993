// Reflection can convert the form model's values for as long as the library is loaded, with or without its package.
// The library is never unloaded (it is linked so), so its marshalers stay until the process ends: a static that the
// program destroys after the library's own, as one made before the library was loaded, converts as it did in main.

#include "zorvapp_form_datamodel/scripting/TypeMarshalers.h"

#include <array>

#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"
#include "zorvapp_form_datamodel/scripting/PolicyBasedEnumValueMarshaler.h"
#include "zorvapp_form_datamodel/values/ValueTypes.h"

namespace zorvgui::internal::form::model::lq {
namespace {

using kz::zero::typeOf;
using kz::zero::meta::Type;
using Registrar = kz::zero::lq::EmptyParentPackage::Registrar;

template <class T>
using MarshalerOf = std::conditional_t<std::is_enum_v<T>, kz::zero::lq::PolicyBasedEnumValueMarshaler<T>,
                                       kz::zero::lq::PolicyBasedValueMarshaler<T>>;

template <class Types>
class MarshalerRegistration;

/// Keeps the types whose marshalers it registered, so that a registration that fails part-way withdraws them without
/// looking anything up: looking a type up by its name allocates, and memory may be what has run out.
template <class... T>
class MarshalerRegistration<TypeList<T...>> {
public:
    constexpr MarshalerRegistration() noexcept = default;
    MarshalerRegistration(MarshalerRegistration const&) = delete;

    void registerAll() {
        if (!m_kept.registered.back().isEmpty()) return;
        MetaPackageZorvapp_form_datamodel::getInstance();  // registers the types
        try {
            std::size_t next = 0;
            (registerOne<T>(m_kept.registered[next++]), ...);
        } catch (...) {
            withdraw();
            throw;
        }
    }

private:
    template <class U>
    static void registerOne(Type& registered) {
        Type type = typeOf<U>();
        Registrar::registerTypeMarshaler(type, std::make_unique<MarshalerOf<U>>(type));
        registered = std::move(type);
    }

    /// Allocates nothing.
    void withdraw() noexcept {
        for (Type& type : m_kept.registered) {
            if (type.isEmpty()) continue;
            Registrar::unregisterTypeMarshaler(type);
            type = Type();
        }
    }

    /// Never destroyed, as what it keeps is never withdrawn at exit: a first need while the process leaves finds the
    /// marshalers registered.
    union Kept {
        constexpr Kept() noexcept : registered() {}
        ~Kept() {}
        std::array<Type, sizeof...(T)> registered;
    } m_kept;
};

/// Constant-initialized: there before any static initializer of the library runs.
constinit MarshalerRegistration<ValueTypes> registration;

/// No exception may leave a static initializer. One that runs out of memory leaves nothing registered; the package's
/// registration tries again, so a host that loads the library hears of it from the entry point.
struct RegisteredAtLoad {
    RegisteredAtLoad() noexcept {
        try {
            registration.registerAll();
        } catch (...) {
        }
    }
} const registeredAtLoad;

}  // namespace

void registerTypeMarshalers() { registration.registerAll(); }

}  // namespace zorvgui::internal::form::model::lq
