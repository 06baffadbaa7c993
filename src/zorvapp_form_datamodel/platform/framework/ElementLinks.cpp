// An element's links to others: containment, opposite ends and proxies.

#include <algorithm>

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/ElementExtras.h"
#include "zorvapp_form_datamodel/platform/framework/Journal.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

namespace kz::zero {

using Impl = ModelElement::Impl;

namespace {

// Null both when the value views no collection and when it views one of another kind, so callers
// take null to mean a single-valued end.
ReferenceCollection* referencesIn(Value const& value) {
    return dynamic_cast<ReferenceCollection*>(value.viewedCollection());
}

bool isContainment(meta::Property const& property) noexcept { return property && property->isComposite(); }

}  // namespace

// An element counts as within itself. Otherwise the walk goes up the container chain until it
// meets `ancestor` or runs out of containers.
bool Impl::isWithin(Impl const& ancestor) const noexcept {
    if (!ancestor.isContainerOfAny()) return this == &ancestor;  // so adding a leaf costs the same at any depth
    for (Impl const* element = this; element; element = element->basicContainer())
        if (element == &ancestor) return true;
    return false;
}

// Changes only this element's own record of its container; the owner's end is left to the caller.
// A null container also clears the feature, so that the two never disagree. The old record has to
// be saved before it is overwritten.
void Impl::basicSetContainer(Impl* newContainer, meta::Property const& feature) {
    if (!isValid()) return;
    saveContainer();
    setContainerRecord(ModelElement(newContainer), newContainer ? feature : meta::Property());
    // Raises the count that `doomIfChangedSince` compares with its mark.
    if (Journal* const open = journal()) open->noteChange();
}

// Takes the element out of its owner at both ends: first from the owner's property and attached
// collections, then from its own opposite end, and last from the container record.
void Impl::makeUncontained() {
    if (isTopLevel()) return;
    // These copies must outlast the steps below. `self` keeps the object alive while the owner
    // lets go of it, and the owner and feature are still needed once the members have been
    // overwritten.
    ModelElement const self(this);
    ModelElement const owner = m_container;
    meta::Property const feature = m_containmentFeature;

    // Observers hear of both ends once the element has left, so one that throws cannot leave it half-way.
    Transaction transaction = beginTransaction();
    if (owner && feature) {
        // A derived property stores nothing: only an attached collection can hold the element through one.
        if (owner->getMetaClass()->hasProperty(feature) && !feature->isDerived()) owner->inverseRemove(self, feature);
        if (owner->m_extras) {
            owner->m_extras->forEachReferenceCollection([&](ReferenceCollection& attached) {
                if (attached.getCollectionProperty() == feature) attached.unlink(self);
            });
        }
    }
    // The base `inverseRemove` raises for a property it does not know, so an element whose class
    // has no opposite end must skip the call.
    if (feature && getMetaClass()->hasProperty(feature->getOpposite())) inverseRemove(owner, feature->getOpposite());
    basicSetContainer(nullptr, {});
    transaction.commit();
}

void Impl::checkCompatibleModel(Impl const* other) const {
    if (other && !isOfSameModel(*other)) reportException<kz0::messages::CannotCreateCrossModelAssociation>();
}

void Impl::checkCompatibleModel(Model const& model) const {
    if (m_modelSerial != model->m_serial) reportException<kz0::messages::CannotCreateCrossModelAssociation>();
}

void Impl::checkCircularContainment(Impl const* newContainer) const {
    // If A contains B and B contains C, putting A into C walks C, B, A, finds A and raises.
    // Putting A into itself raises too, since `isWithin` includes the element itself. Null,
    // meaning no container, passes.
    if (newContainer && newContainer->isWithin(*this)) reportException<kz0::messages::InvalidValue>();
}

void Impl::inverseAdd(ModelElement const&, meta::Property const& property) { reportNoSuchProperty(property); }

void Impl::inverseRemove(ModelElement const&, meta::Property const& property) { reportNoSuchProperty(property); }

// Reads the end as stored, since resolving would replace the very proxy that is sought. A
// single-valued end gives false here.
bool Impl::inverseContainsProxyTo(ModelElement const& other, meta::Property const& property) const {
    auto* const references = referencesIn(getPropertyValue(property, ReflectionPrivateTag::NO_PROXY_RESOLVE));
    return references && references->basicContainsProxyTo(other);
}

void Impl::_inverseAddThis(Impl* other, meta::Property const& property) {
    if (other) other->inverseAdd(ModelElement(this), property);
}

void Impl::_inverseRemoveThis(Impl* other, meta::Property const& property) {
    if (other) other->inverseRemove(ModelElement(this), property);
}

// Asks whether the far end already refers to this element, directly or through a proxy. A
// collection is searched and a single value compared by identity; only if that fails is the proxy
// test made.
bool Impl::_inverseContainsThis(Impl const* other, meta::Property const& property) const {
    if (!other) return false;
    ModelElement const self(this);
    Value const end = other->getPropertyValue(property, ReflectionPrivateTag::NO_PROXY_RESOLVE);
    auto const* const references = referencesIn(end);
    bool const holdsThis =
        references ? references->getGenericInterface()->genericContains(self) : end.getValue<ModelElement>() == self;
    return holdsThis || other->inverseContainsProxyTo(self, property);
}

// A child already held here through this property returns early, without a notification. Otherwise
// its container end is announced while the old value still stands, then the old owner lets go, and
// only then is the new record written. Writing it earlier would make `makeUncontained` detach the
// child from its new owner.
void Impl::_setContainedByThis(Impl* child, meta::Property const& property) {
    if (child->isContainedBy(this, property)) return;
    child->_announceContainerEnd(property);
    child->makeUncontained();
    child->basicSetContainer(this, property);
}

void Impl::_announceContainerEnd(meta::Property const& containment) {
    if (meta::Property const& end = containment->getOpposite(); end && getMetaClass()->hasProperty(end))
        notifyModifying(end->getIndex());
}

// Several collections of one owner can serve the same containment property. This unlinks the child
// from each of them except `keeper`, which is recognised by address, so that one collection alone
// holds it.
void Impl::_releaseFromOthers(Impl* child, meta::Property const& property, ReferenceCollection const& keeper) {
    // Without a collection from a factory, the element's own is the only one, and so the keeper.
    if (!_sharesContainment(property)) return;
    ModelElement const self(child);
    auto const leave = [&](ReferenceCollection& other) {
        if (&other == &keeper) return;
        // Read as stored: resolving a proxy here would be a change of its own.
        auto const held = other.getAllValuesAndProxies();
        if (std::ranges::find(held, self) != held.end()) other.unlink(self);
    };
    if (getMetaClass()->hasProperty(property) && !property->isDerived())
        if (auto* const own = referencesIn(getPropertyValue(property, ReflectionPrivateTag::NO_PROXY_RESOLVE)))
            leave(*own);
    if (m_extras)
        m_extras->forEachReferenceCollection([&](ReferenceCollection& attached) {
            if (attached.getCollectionProperty() == property) leave(attached);
        });
}

bool Impl::_sharesContainment(meta::Property const& property) const {
    bool shared = false;
    if (m_extras)
        m_extras->forEachReferenceCollection(
            [&](ReferenceCollection const& attached) { shared |= attached.getCollectionProperty() == property; });
    return shared;
}

// The test spares a child that has meanwhile moved to another owner or property: its newer record
// stays.
void Impl::_basicSetUncontained(Impl* child, meta::Property const& property) {
    if (child->isContainedBy(this, property)) child->basicSetContainer(nullptr, {});
}

void Impl::reportProxy() { reportException<kz0::messages::CannotModifyProxy>(); }

// The id is stored before the flag is set, so a failure in storing it does not leave a proxy
// without an id.
void Impl::becomeProxy(ProxyId id) {
    extras().proxyId = std::move(id);
    m_proxy = true;
}

boost::optional<ProxyId> Impl::getProxyId() const { return m_extras ? m_extras->proxyId : boost::none; }

// Replaces a held element by a new proxy in the same place. With a, b, c held and b converted,
// `place` is 1; removal leaves a, c, and ensuring the proxy at 1 gives a, proxy, c. A collection
// without positions simply adds it.
void Impl::convertToProxy(meta::Property const& property, ProxyId const& id, ModelElement const& element) {
    constexpr auto asStored = ReflectionPrivateTag::NO_PROXY_RESOLVE;
    Value const current = getPropertyValue(property, asStored);
    auto* const references = referencesIn(current);
    auto const held = references ? references->getAllValuesAndProxies() : std::vector{current.getValue<ModelElement>()};
    auto const place = std::ranges::find(held, element);
    // The handle is tested as well because an empty single-valued property holds an empty handle,
    // which would match an empty `element`. Raising here comes before anything has changed.
    if (!element || place == held.end()) reportException<kz0::messages::InvalidValue>();

    refuseProxy();
    Transaction transaction = beginTransaction();
    ModelElement const proxy = m_model->createProxy(element->getMetaClass(), id);
    if (references) {
        references->genericRemove(element);
        references->getGenericInterface()->genericEnsureAt(proxy, place - held.begin());
    } else {
        setPropertyValue(property, Value::createElementValue(property, proxy), asStored);
    }
    transaction.commit();
}

// A plain reference needs only a valid target that is no proxy. A containment also needs one that
// is free or already held here, of the same model, and not an ancestor of this element, which
// would close a cycle.
bool Impl::canResolveTo(Impl const& target, meta::Property const& property) const noexcept {
    if (!target.isValid() || target.isProxy()) return false;
    if (!isContainment(property)) return true;
    // Only an explicit move takes an element from its owner, so a target that another owner holds leaves the proxy.
    bool const free = target.isTopLevel() || target.isContainedBy(this, property);
    return free && isOfSameModel(target) && !isWithin(target);
}

// Must run before `noteResolved`, which overwrites both records and is `noexcept`, so the saving
// has to be done by then.
void Impl::prepareResolution(Impl const& proxy, Impl const& target, meta::Property const& property) {
    if (!isContainment(property)) return;
    proxy.saveContainer();
    target.saveContainer();
}

// The proxy gives up its container record before the target takes it over.
void Impl::noteResolved(Impl& proxy, Impl& target, meta::Property const& property) const noexcept {
    if (isContainment(property) && proxy.isContainedBy(this, property)) proxy.setContainerRecord({}, {});
    noteResolved(target, property);
}

void Impl::noteResolved(Impl& target, meta::Property const& property) const noexcept {
    // A target that already has a container keeps its record.
    if (!isContainment(property) || !target.isTopLevel()) return;
    target.setContainerRecord(ModelElement(this), property);
}

}  // namespace kz::zero
