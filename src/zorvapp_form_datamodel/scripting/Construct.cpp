#include "zorvapp_form_datamodel/scripting/Construct.h"

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/framework/Model.h"
#include "zorvapp_form_datamodel/platform/host/lq/BuilderFromStruct.h"
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/platform/host/lq/KZ0WrapperInfo.h"

namespace zorvgui::internal::form::model::lq {

using namespace kz::zero;
using kz::zero::lq::detail::createBuilderFromStruct;
using kz::zero::lq::detail::extractUuid;
using tesk::types::any;

namespace {

constexpr std::size_t optionalArguments = 2;

}  // namespace

Construct::Construct(meta::Class const& type)
    : TeskMethod(fl::i18n::ustring_to_utf8(type->getName()),
                 tesk::factory::createSignature("model opt_init opt_uuid", type->getDottedName(),
                                                {Model::metaClass()->getDottedName(), any, any}, optionalArguments)),
      m_type(type) {}

void Construct::invoke(tesk::COSCall& call) const {
    Model const model = call.arguments.empty() ? Model() : tesk::factory::fromSlot<Model>(call.slot(0));
    if (!model) reportException<kz0::messages::CannotCreateWithoutModel>();

    std::unique_ptr<ModelElement::Builder> builder;
    std::optional<boost::uuids::uuid> uuid;
    for (std::size_t i = 1; i < call.arguments.size() && i <= optionalArguments; ++i) {
        ryArray const& argument = call.argument(i);
        if (!builder && ryGetClassID(argument) == ryClassID::Struct && numberOfElements(argument) == 1) {
            builder = createBuilderFromStruct(argument, model, m_type);
            continue;
        }
        if (uuid) tesk::refuseValue();
        uuid = extractUuid(argument);
        if (!uuid) tesk::refuseValue();
    }

    if (!builder) builder = m_type->instantiateBuilder(model);
    // The object under construction is of this very class, so not even a subclass will do.
    if (!builder || builder->getMetaClass() != m_type) tesk::refuseValue();

    // An element that cannot be bound goes again with the transaction, unheard of: a construction that raises has
    // made nothing.
    Transaction transaction = model->beginTransaction();
    ModelElement const element = builder->create(uuid.value_or(boost::uuids::uuid()));
    if (element.isEmpty()) tesk::refuseValue();
    kz::zero::lq::bindConstructed<ModelElement::Impl>(*element, call);
    transaction.commit();
}

}  // namespace zorvgui::internal::form::model::lq
