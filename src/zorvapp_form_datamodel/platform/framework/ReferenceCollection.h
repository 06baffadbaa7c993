#pragma once

#include <vector>

#include "zorvapp_form_datamodel/platform/framework/AbstractOwnedCollection.h"
#include "zorvapp_form_datamodel/platform/framework/GenericCollectionInterface.h"

namespace kz::zero {

/// A collection of counted element references, as the framework sees it.
///
/// The `basic…` operations change the storage and leave the members' containers and opposite ends alone.
class ReferenceCollection : public AbstractOwnedCollection {
public:
    void copyContents(AbstractOwnedCollection const& other) final;

    void genericAdd(ModelElement const& element) { getGenericInterface()->genericAdd(element); }
    void genericRemove(ModelElement const& element) { getGenericInterface()->genericRemove(element); }

    /// The members, without the proxies that stay unresolved.
    virtual std::vector<ModelElement> getAllValues() const = 0;
    /// Everything that is stored, without resolving anything.
    virtual std::vector<ModelElement> getAllValuesAndProxies() const = 0;
    /// Never null; it lives as long as the collection.
    virtual GenericCollectionInterface* getGenericInterface() const = 0;

    /// Puts `element` in the place of its proxy, with the upkeep of a new member.
    virtual void replaceProxy(ModelElement const& element, std::size_t index) = 0;
    virtual void resolveAll() = 0;
    /// Resolves the proxies that do not point into another model, each only where `resolveAll` would resolve it: an
    /// opposite end is asked alike.
    virtual void resolveLocal() = 0;

    virtual void basicAdd(ModelElement const& element) = 0;
    virtual void basicAddWithProxy(ModelElement const& element) { basicAdd(element); }
    virtual void basicRemove(ModelElement const& element) = 0;
    virtual void basicClear() = 0;
    virtual void basicCopyValues(ReferenceCollection const& other) = 0;
    /// True when a proxy stood for `element`, which has then taken its place.
    virtual bool basicContainsProxyTo(ModelElement const& element) = 0;

    /// Stores an element that has just named the owner in its opposite end, and so is not held yet.
    virtual void link(ModelElement const& element) { basicAdd(element); }
    /// Forgets an element that has moved away or been destroyed, however often it is held.
    virtual void unlink(ModelElement const& element) { basicRemove(element); }
    /// Forgets members and proxies alike. An empty collection is not touched.
    virtual void unlinkAll() = 0;

    /// True when the owner contains the members.
    bool isComposite() const noexcept;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;

    /// Refuses an element of another model than the owner's.
    void checkCompatibleModel(ModelElement::Impl const* element) const;

    /// What a proxy stands for: empty when that cannot be found, and possibly a proxy itself.
    ModelElement resolveProxy(ModelElement const& proxy) const;
    ModelElement peekResolveProxy(ModelElement const& proxy) const { return resolveProxy(proxy); }
};

}  // namespace kz::zero
