#include "zorvapp_form_datamodel/platform/framework/meta/NamedElement.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace kz::zero::meta {

NamedElement::Impl::Impl(Builtin metaClass, Model const& model, boost::uuids::uuid const& uuid)
    : ModelElement::Impl(model, uuid), m_metaClass(metaClass) {}

std::u16string NamedElement::Impl::getQualifiedName() const {
    std::u16string const prefix = m_owner.isEmpty() ? u"" : m_owner->getQualifiedName();
    return prefix.empty() ? m_name : prefix + u'.' + m_name;
}

void NamedElement::Impl::setOwner(NamedElement const& owner) {
    checkEditable();
    if (!owner || !m_owner.isEmpty()) reportException<kz0::messages::InvalidValue>();
    for (Impl const* above = owner.get(); above; above = above->m_owner.get())
        if (above == this) reportException<kz0::messages::InvalidValue>();

    owner->edit(owner->m_members).emplace_back(this);
    m_owner = owner;
}

void NamedElement::Impl::doDestroy() {
    for (NamedElement const& member : m_members) member->destroy();
    ModelElement::Impl::doDestroy();
}

void NamedElement::Impl::checkEditable() const {
    if (!isNew() || !isValid()) reportException<kz0::messages::InvalidValue>();
}

}  // namespace kz::zero::meta
