#include "zorvapp_form_datamodel/model/pattern/ElementLink.h"

namespace zorvgui::internal::form::model {

namespace {

bool fits(ModelElement const& element, meta::Property const& property) {
    return element->getMetaClass()->conformsTo(property->getType());
}

}  // namespace

ModelElement const& ElementLink::resolved(Element const& owner, meta::Property const& property) {
    if (m_target.isEmpty() || !owner.isValid()) return m_target;
    if (!m_target) {
        if (!m_target->isOfSameModel(owner)) store(owner, property, {});
    } else if (m_target->isProxy()) {
        ModelElement const proxy = m_target;
        ModelElement const target = owner.getModel()->resolveProxy(proxy);
        if (target && fits(target, property) && owner.canResolveTo(*target, property)) {
            owner.prepareResolution(*proxy, *target, property);
            store(owner, property, target);
            owner.noteResolved(*proxy, *target, property);
        }
    }
    return m_target;
}

void ElementLink::relink(Element& owner, meta::Property const& property, ModelElement target, AccessTag tag) {
    owner.refuseProxy();
    if ((tag == AccessTag::PUBLIC_ACCESS ? resolved(owner, property) : m_target) == target) return;
    owner.checkCompatibleModel(target.get());

    kz::zero::Transaction transaction = owner.beginTransaction();
    owner.notifyModifying(property->getIndex());
    ModelElement const old = std::exchange(m_target, target);
    if (property->isComposite()) {
        if (old) owner._basicSetUncontained(old.get(), property);
        if (target) owner._setContainedByThis(target.get(), property);
    }
    transaction.commit();
}

void ElementLink::store(Element const& owner, meta::Property const& property, ModelElement target) {
    if (m_target == target) return;
    owner.saveUnannounced(property->getIndex());
    m_target = std::move(target);
}

Value LinkAccess::get(Element const& owner, AccessTag tag) const {
    return toValue(tag == AccessTag::PUBLIC_ACCESS ? link(owner).resolved(owner, property()) : stored(owner));
}

void LinkAccess::set(Element& owner, Value const& value, AccessTag tag) const {
    link(owner).relink(owner, property(), fromValue(value), tag);
}

Value LinkAccess::normalize(Value const& value) const { return toValue(fromValue(value)); }

void LinkAccess::checkNewValue(kz::zero::Model const& model, Value const& value) const {
    if (ModelElement const target = fromValue(value); !target.isEmpty()) target->checkCompatibleModel(model);
}

void LinkAccess::restore(Element& owner, SavedProperty& saved) const noexcept {
    link(owner).m_target = std::move(saved.as<ModelElement>());
}

void LinkAccess::inverseAdd(Element& owner, ModelElement const& other) const {
    if (!other.isEmpty() && !fits(other, property())) other->getMetaClass()->reportMismatch(property()->getType());
    owner.notifyModifying(index);
    link(owner).m_target = other;
}

void LinkAccess::inverseRemove(Element& owner, ModelElement const&) const { inverseAdd(owner, {}); }

bool LinkAccess::containsProxyTo(Element const& owner, ModelElement const& other) const {
    ElementLink& held = link(owner);
    if (other.isEmpty()) return false;
    if (held.m_target == other) return true;
    return owner.isValid() && owner.getModel()->peekResolveProxy(held.m_target) == other &&
           held.resolved(owner, property()) == other;
}

void LinkAccess::destroyContents(Element& owner) const {
    ModelElement& child = link(owner).m_target;
    if (!child || !property()->isComposite()) return;
    owner.notifyModifying(index);
    owner.destroyRecursively(std::exchange(child, {}), property());
}

void LinkAccess::disassociate(Element& owner) const { link(owner).store(owner, property(), {}); }

}  // namespace zorvgui::internal::form::model
