#include "zorvapp_form_datamodel/scripting/CreateInto.h"

#include "zorvapp_form_datamodel/model/pattern/ReflectedElement.h"
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"
#include "zorvapp_form_datamodel/platform/host/lq/BoundElements.h"
#include "zorvapp_form_datamodel/platform/host/lq/BuilderFromStruct.h"

namespace zorvgui::internal::form::model::lq {

using namespace kz::zero;
using namespace kz::zero::lq;

namespace {

/// Reads `()`, `(values)`, `(uuid)` or `(values, uuid)`. Only an element that conforms to `type` is created, and only
/// once the property of `owner` has let its builder through.
ModelElement createFrom(std::span<tesk::COSValue const> arguments, ModelElement::Impl const& owner,
                        meta::Property const& property) {
    Model const model = owner.getModel();
    auto const type = meta::Class::cast(property->getType());
    std::unique_ptr<ModelElement::Builder> builder;
    if (!arguments.empty() && ryGetClassID(arguments.front().array()) == ryClassID::Struct) {
        builder = detail::createBuilderFromStruct(arguments.front().array(), model, type);
        arguments = arguments.subspan(1);
    } else if (arguments.size() <= 1) {
        builder = type->instantiateBuilder(model);
    }
    auto const uuid = arguments.empty() ? generateUuid() : detail::extractUuid(arguments.front().array());
    if (!builder || !uuid || !builder->getMetaClass()->conformsTo(type)) tesk::refuseValue();
    if (auto const* const reflected = dynamic_cast<ReflectedElement const*>(&owner))
        reflected->checkNewChild(property, *builder);

    ModelElement element = builder->create(*uuid);
    if (element.isEmpty()) tesk::refuseValue();
    return element;
}

void insert(ModelElement::Impl& owner, meta::Property const& property, ModelElement const& element) {
    if (property->getFlags() <= ValueFlags::Single) return owner.setPropertyValue(property, Value::of(element));
    owner.refuseProxy();
    dynamic_cast<ReferenceCollection&>(*owner.getPropertyValue(property).viewedCollection()).genericAdd(element);
}

}  // namespace

CreateInto::CreateInto(meta::Property const& property)
    : TeskMethod(
          "createInto" + fl::i18n::ustring_to_utf8(property->getName()),
          tesk::factory::createSignature("", property->getType()->getDottedName(),
                                         {property->getOwningType()->getDottedName(), tesk::types::any, "char"}, 2)),
      m_property(property) {}

void CreateInto::invoke(tesk::COSCall& call) const {
    if (call.arguments.empty()) tesk::refuseHandle();
    ModelElement const owner = lookupBoundElement(call.argument(0), meta::Class::cast(m_property->getOwningType()));
    requireValid(owner.get());
    owner->refuseProxy();  // before anything is made

    // The creation and the insertion are one change: observers hear of both or of neither.
    Transaction transaction = owner->beginTransaction();
    ModelElement const element = createFrom(call.arguments.subspan(1), *owner, m_property);
    try {
        insert(*owner, m_property, element);
    } catch (...) {
        // A refusal comes before the insertion changes anything, so the new element alone has to go. Destroyed rather
        // than abandoned, so that a transaction around this call is not doomed by it.
        try {
            element->destroy();
            transaction.commit();
        } catch (...) {  // the transaction's end undoes what this could not
        }
        throw;
    }
    // The result is made before the commit: an element that cannot be handed over goes again with the transaction.
    auto result = std::make_unique<ryArray>(toScriptingArray(element, meta::Class::cast(m_property->getType())));
    transaction.commit();
    call.deliver(tesk::COSValue::owning(std::move(result)));
}

}  // namespace zorvgui::internal::form::model::lq
