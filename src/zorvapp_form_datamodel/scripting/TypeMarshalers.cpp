// Reflection can convert the form model's values for as long as the library is loaded, with or without its package.

#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"
#include "zorvapp_form_datamodel/scripting/PolicyBasedEnumValueMarshaler.h"
#include "zorvapp_form_datamodel/values/Icon.h"
#include "zorvapp_form_datamodel/values/LinkParam.h"
#include "zorvapp_form_datamodel/values/UiMessage.h"

namespace zorvgui::internal::form::model::lq {
namespace {

using kz::zero::typeOf;
using Registrar = kz::zero::lq::EmptyParentPackage::Registrar;

template <class T>
using MarshalerOf = std::conditional_t<std::is_enum_v<T>, kz::zero::lq::PolicyBasedEnumValueMarshaler<T>,
                                       kz::zero::lq::PolicyBasedValueMarshaler<T>>;

template <class... T>
class MarshalerRegistration {
public:
    MarshalerRegistration() { registerTypeMarshalers(); }
    ~MarshalerRegistration() { unregisterTypeMarshalers(); }

private:
    static void registerTypeMarshalers() {
        MetaPackageZorvapp_form_datamodel::getInstance();  // registers the types
        (Registrar::registerTypeMarshaler(typeOf<T>(), std::make_unique<MarshalerOf<T>>(typeOf<T>())), ...);
    }

    static void unregisterTypeMarshalers() { (Registrar::unregisterTypeMarshaler(typeOf<T>()), ...); }
};

MarshalerRegistration<AccessoryPosition, Alignment, Emphasis, FieldWidth, HeadingLevel, LabelPosition, MessageType,
                      Syntax, TabPosition, Icon, LinkParam, UiMessage> const registration;

}  // namespace
}  // namespace zorvgui::internal::form::model::lq
