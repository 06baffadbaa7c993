#include "zorvapp_form_datamodel/collections/ElementCollection.h"

#include <algorithm>

#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

namespace kz::zero {

ElementCollection::ElementCollection(Place const& place, meta::Class memberClass)
    : ReferenceCollection(place),
      m_memberClass(std::move(memberClass)),
      m_ownerLacksContainment(place.tag == ModelElement::CollectionPrivateTag::Attached && place.owner &&
                              isComposite() && !place.owner->getMetaClass()->hasProperty(place.property)) {}

void ElementCollection::assign(Value const& contents) {
    auto const* const source = dynamic_cast<ReferenceCollection const*>(contents.viewedCollection());
    // The value's type counts even when it views no members.
    if (!source || !contents.type || !contents.type->conformsTo(m_memberClass)) contents.reportIncompatible();

    std::vector<ModelElement> const members = source->getAllValuesAndProxies();
    checkCanHoldAll(members);

    Operation operation(*this);
    getGenericInterface()->genericClear();
    addAll(members);
    operation.commit();
}

void ElementCollection::addAll(std::vector<ModelElement> const& members) {
    for (ModelElement const& member : members) genericAdd(member);
}

void ElementCollection::checkCanHoldAll(std::vector<ModelElement> const& members) const {
    for (ModelElement const& member : members)
        if (passesGate(member)) checkCanJoin(member);
}

bool ElementCollection::passesGate(ModelElement const& element) const {
    if (!element) return false;
    checkClass(element);
    return true;
}

void ElementCollection::checkClass(ModelElement const& element) const {
    if (!element.isInstanceOf(m_memberClass)) element->getMetaClass()->reportMismatch(m_memberClass);
}

void ElementCollection::checkCanJoin(ModelElement const& element) const {
    require(!m_ownerLacksContainment);
    checkCompatibleModel(element.get());
    if (isComposite()) element->checkCircularContainment(getOwner());
}

void ElementCollection::take(ModelElement const& element) {
    if (!hasUpkeep()) return;
    // Another collection of the owner's for this property may list it: the owner's own, or one that a factory made.
    if (element->isContainedBy(getOwner(), getCollectionProperty()))
        getOwner()->_releaseFromOthers(element.get(), getCollectionProperty(), *this);
    if (getOppositeProperty())
        getOwner()->_inverseAddThis(element.get(), getOppositeProperty());
    else
        getOwner()->_setContainedByThis(element.get(), getCollectionProperty());
}

void ElementCollection::release(ModelElement const& element) {
    // A proxy, or a member that a storage-only edit put here, may name another container or none.
    if (!hasUpkeep() || !element || (isComposite() && !element->isContainedBy(getOwner(), getCollectionProperty())))
        return;
    if (getOppositeProperty()) {
        getOwner()->_inverseRemoveThis(element.get(), getOppositeProperty());
    } else {
        element->_announceContainerEnd(getCollectionProperty());
        element->basicSetContainer(nullptr, {});
    }
}

bool ElementCollection::canStandIn(ModelElement const& target) const {
    return accepts(target) && !target->isProxy() && !m_ownerLacksContainment &&
           (!getOwner() || getOwner()->canResolveTo(*target, getCollectionProperty())) && !isListedElsewhere(target);
}

bool ElementCollection::isListedElsewhere(ModelElement const& target) const {
    if (!getOwner() || !isComposite() || !target->isContainedBy(getOwner(), getCollectionProperty()) ||
        !getOwner()->_sharesContainment(getCollectionProperty()))
        return false;
    // Another collection of the owner's for this property holds it, the owner's own or one that a factory made. Read
    // as stored, as this runs while a proxy resolves.
    auto const held = getAllValuesAndProxies();
    return std::ranges::find(held, target) == held.end();
}

bool ElementCollection::oppositeHoldsOwner(ModelElement const& target) const {
    return getOwner() && getOwner()->_inverseContainsThis(target.get(), getOppositeProperty());
}

}  // namespace kz::zero
