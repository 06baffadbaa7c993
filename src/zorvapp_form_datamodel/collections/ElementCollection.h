#pragma once

#include "zorvapp_form_datamodel/platform/framework/ReferenceCollection.h"

namespace kz::zero {

/// The steps that all element collections share: the class gate, the checks before an element joins, and the upkeep of
/// its container or opposite end.
///
/// The collections are untyped cores, compiled once, behind thin typed faces. The editing operations of a core trust
/// the element's class, so only its face and its generic interface may call them.
class ElementCollection : public ReferenceCollection {
public:
    meta::Type getCollectionType() const final { return m_memberClass; }
    void assign(Value const& contents) final;

    /// True for a valid element of the members' class.
    bool accepts(ModelElement const& element) const { return element && element.isInstanceOf(m_memberClass); }
    /// The same, except that a valid element of another class is "CannotAddIncompatibleTypes".
    bool passesGate(ModelElement const& element) const;

protected:
    ElementCollection(Place const& place, meta::Class memberClass);

    meta::Class const& memberClass() const noexcept { return m_memberClass; }
    void checkClass(ModelElement const& element) const;

    /// Refuses an element of another model, one that would come to contain itself, and any element at all where the
    /// owner's class has no such containment.
    virtual void checkCanJoin(ModelElement const& element) const;

    /// Refuses, before `assign` changes anything, new contents that could not all be added: the refusal of any one
    /// member, and whatever keeps them from being held together.
    virtual void checkCanHoldAll(std::vector<ModelElement> const& members) const;
    /// The step of `assign` that adds the new contents, in order, once the old are gone.
    virtual void addAll(std::vector<ModelElement> const& members);

    bool hasUpkeep() const noexcept { return getOwner() && (getOppositeProperty() || isComposite()); }
    /// The upkeep of an element that joins: it moves here from wherever it was.
    void take(ModelElement const& element);
    /// The upkeep of an element that leaves. It is never destroyed.
    void release(ModelElement const& element);

    /// Whether `target`, which a proxy stands for, may take the proxy's place.
    bool canStandIn(ModelElement const& target) const;
    /// Whether the owner contains `target` through this collection's property, but another collection lists it.
    bool isListedElsewhere(ModelElement const& target) const;
    /// Whether the opposite end of `target` agrees that it is a member.
    bool oppositeHoldsOwner(ModelElement const& target) const;
    static bool pointsIntoOtherModel(ModelElement const& proxy) { return proxy->getProxyId()->model.has_value(); }

    /// Has `store` put `target` in the place of `proxy`, if it can. Nobody hears of it, but an undo takes it back.
    template <class Store>
    bool resolveTo(ModelElement const& proxy, ModelElement const& target, Store store, bool proxyStays = false) {
        ModelElement::Impl* const owner = getOwner();
        if (!owner) return store();
        saveUnannounced();
        owner->prepareResolution(*proxy, *target, getCollectionProperty());
        if (!store()) return false;
        if (proxyStays)
            owner->noteResolved(*target, getCollectionProperty());
        else
            owner->noteResolved(*proxy, *target, getCollectionProperty());
        return true;
    }

private:
    meta::Class m_memberClass;
    /// A collection from a factory may be made for a containment that the owner's class does not have. Its members
    /// would name a container of the wrong class, and the container's end would cast it unchecked.
    bool m_ownerLacksContainment;
};

}  // namespace kz::zero
