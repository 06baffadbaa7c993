#include "zorvapp_form_datamodel/model/pattern/CollectionProperty.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"
#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"

namespace zorvgui::internal::form::model {

kz::zero::ReferenceCollection& CollectionAccess::references(Element const& owner) const {
    if (!storesElements()) kz::zero::reportException<kz0::messages::InvalidValue>();
    return static_cast<kz::zero::ReferenceCollection&>(*collection(owner));
}

bool CollectionAccess::has(Element const& owner) const {
    auto const* const held = property()->isDerived() ? collection(owner) : existing(owner);
    return held && !held->empty();
}

Value CollectionAccess::get(Element const& owner, AccessTag tag) const {
    if (storesElements() && tag == AccessTag::PUBLIC_ACCESS) references(owner).resolveAll();
    return collection(owner)->asValue();
}

void CollectionAccess::set(Element& owner, Value const& value, AccessTag tag) const {
    owner.Element::setPropertyValue(property(), value, tag);
}

void CollectionAccess::save(Element const& owner, SavedProperty& saved) const {
    saved.state = collection(owner)->save();
}

void CollectionAccess::inverseAdd(Element& owner, ModelElement const& other) const { references(owner).link(other); }

void CollectionAccess::inverseRemove(Element& owner, ModelElement const& other) const {
    references(owner).unlink(other);
}

bool CollectionAccess::containsProxyTo(Element const& owner, ModelElement const& other) const {
    return storesElements() && references(owner).basicContainsProxyTo(other);
}

void CollectionAccess::destroyContents(Element& owner) const {
    if (storesElements() && existing(owner)) owner.destroyMembers(references(owner));
}

void CollectionAccess::disassociate(Element& owner) const {
    if (storesElements() && existing(owner)) references(owner).unlinkAll();
}

Value CollectionAccess::normalize(Value const& value) const {
    if (value.kind != kz::zero::ValueFlags::Single || value.type != property()->getType()) value.reportIncompatible();
    return value;
}

void CollectionAccess::initialize(Element& owner, Value const& value) const {
    static_cast<kz::zero::AbstractPrimitiveCollection*>(collection(owner))->genericAdd(value);
}

void CollectionAccess::adopt(Element& owner, ModelElement const& child) const { references(owner).genericAdd(child); }

}  // namespace zorvgui::internal::form::model
