/*
 * Turns one meta class into a scripting class definition. What the meta class can tell is read
 * from it directly, while the two stored functions add the typed properties and events to the same
 * definition. Methods made here hold a meta class or property handle, or point back to the
 * wrapper.
 */
#include "zorvapp_form_datamodel/scripting/ElementWrapper.h"

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/host/factory/MethodImpl.h"
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/scripting/Construct.h"
#include "zorvapp_form_datamodel/scripting/CreateInto.h"

namespace zorvgui::internal::form::model::lq {

namespace meta = kz::zero::meta;
using namespace tesk;
using namespace tesk::factory;

// The base is initialized before the members, so the dotted name is read from the type before the
// handle is moved into m_type.
ElementWrapper::ElementWrapper(meta::Class type, Members properties, Members events)
    : KZ0WrapperInfo(type->getDottedName()),
      m_type(std::move(type)),
      m_properties(std::move(properties)),
      m_events(std::move(events)) {}

void ElementWrapper::defineClass(COSClassDefinition& definition, COSClient const&) const {
    definition.setSuperclass(makeInternedName(m_type->getSuperclass()->getDottedName()));
    if (!isAbstract()) definition.addMethod(std::make_unique<Construct>(m_type));
    m_properties(definition);
    for (meta::Property const& property : m_type->getProperties()) {
        if (property->isComposite() && !property->isDerived())
            definition.addMethod(std::make_unique<CreateInto>(property));
    }
    addStaticMetaClass(definition);
    m_events(definition);

    // A query operation has no body in the model, and gets none here.
    for (meta::Operation const& operation : m_type->getOperations()) {
        // Events are skipped because m_events declares them.
        if (!operation->isEvent())
            definition.addMethodName(makeInternedName(fl::i18n::ustring_to_utf8(operation->getName())));
    }
}

void ElementWrapper::addStaticMetaClass(COSClassDefinition& definition) const {
    // The lambda keeps the wrapper's address and reads m_type at each call, so the wrapper must
    // outlive the method.
    auto const invokeStaticMetaClass = [this](COSCall& call) { call.deliver(toSlot(m_type)); };
    addMethod(definition, "StaticMetaClass", createSignature("", Converter<meta::Class>::typeName()),
              invokeStaticMetaClass, {MethodAttributes::Static | MethodAttributes::OverridesAllSignatures});
}

}  // namespace zorvgui::internal::form::model::lq
