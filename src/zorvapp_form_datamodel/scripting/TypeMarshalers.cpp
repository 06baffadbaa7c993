// Reflection can convert the form model's values for as long as the library is loaded, with or without its package.

#include "zorvapp_form_datamodel/scripting/TypeMarshalers.h"

#include <array>

#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"
#include "zorvapp_form_datamodel/scripting/PolicyBasedEnumValueMarshaler.h"
#include "zorvapp_form_datamodel/values/Icon.h"
#include "zorvapp_form_datamodel/values/LinkParam.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model::lq {
namespace {

using kz::zero::typeOf;
using kz::zero::meta::Type;
using Registrar = kz::zero::lq::EmptyParentPackage::Registrar;

template <class T>
using MarshalerOf = std::conditional_t<std::is_enum_v<T>, kz::zero::lq::PolicyBasedEnumValueMarshaler<T>,
                                       kz::zero::lq::PolicyBasedValueMarshaler<T>>;

/// Keeps the types whose marshalers it registered, so that it can withdraw them without looking anything up: looking
/// a type up by its name allocates, and the process may be leaving because memory has run out.
template <class... T>
class MarshalerRegistration {
public:
    constexpr MarshalerRegistration() noexcept = default;
    MarshalerRegistration(MarshalerRegistration const&) = delete;
    ~MarshalerRegistration() { withdraw(); }

    void registerAll() {
        if (!m_registered.back().isEmpty()) return;
        MetaPackageZorvapp_form_datamodel::getInstance();  // registers the types
        try {
            std::size_t next = 0;
            (registerOne<T>(m_registered[next++]), ...);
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
        for (Type& type : m_registered) {
            if (type.isEmpty()) continue;
            Registrar::unregisterTypeMarshaler(type);
            type = Type();
        }
    }

    std::array<Type, sizeof...(T)> m_registered;
};

/// Constant-initialized: there before any static initializer of the library runs.
constinit MarshalerRegistration<AccessoryPosition, Alignment, Emphasis, FieldWidth, HeadingLevel, LabelPosition,
                                MessageType, Syntax, TabPosition, Icon, LinkParam, UiMessage>
    registration;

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
