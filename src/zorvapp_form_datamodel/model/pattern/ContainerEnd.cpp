#include "zorvapp_form_datamodel/model/pattern/ContainerEnd.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"

namespace zorvgui::internal::form::model {

ModelElement ContainerEndAccess::containerOf(Element const& child, meta::Property const& end) noexcept {
    ModelElement const& container = child.container();
    // Only a container of the end's class is handed out, whatever record an outside collection may have left.
    bool const holds = container && child.containmentFeature() == end->getOpposite() &&
                       container->getMetaClass()->hasProperty(child.containmentFeature());
    return holds ? container : ModelElement();
}

void ContainerEndAccess::moveInto(Element& child, meta::Property const& end, ModelElement container) {
    child.refuseProxy();
    if (containerOf(child, end) == container) return;
    if (!container.isEmpty()) {
        child.checkCompatibleModel(container.get());
        if (!container) kz::zero::reportException<kz0::messages::CannotAddNonExistentObject>();
        container->refuseProxy();
        child.checkCircularContainment(container.get());
    }

    kz::zero::Transaction transaction = child.beginTransaction();
    child.notifyModifying(end->getIndex());
    child.makeUncontained();
    child.basicSetContainer(container.get(), end->getOpposite());
    child._inverseAddThis(container.get(), end->getOpposite());
    transaction.commit();
}

Value ContainerEndAccess::get(Element const& owner, AccessTag) const { return toValue(stored(owner)); }

void ContainerEndAccess::set(Element& owner, Value const& value, AccessTag) const {
    moveInto(owner, property(), fromValue(value));
}

void ContainerEndAccess::inverseAdd(Element& owner, ModelElement const& other) const {
    meta::Property const& collection = property()->getOpposite();
    if (!other.isEmpty() && !other->getMetaClass()->hasProperty(collection))
        other->getMetaClass()->reportMismatch(property()->getType());
    // A list stores the slot before its upkeep runs: leaving that same list would take the new slot away again.
    if (owner.isContainedBy(other.get(), collection)) return;

    owner.notifyModifying(index);
    owner.makeUncontained();
    owner.basicSetContainer(other.get(), collection);
}

void ContainerEndAccess::inverseRemove(Element& owner, ModelElement const&) const {
    owner.notifyModifying(index);
    disassociate(owner);
}

void ContainerEndAccess::disassociate(Element& owner) const { owner.basicSetContainer(nullptr, {}); }

}  // namespace zorvgui::internal::form::model
