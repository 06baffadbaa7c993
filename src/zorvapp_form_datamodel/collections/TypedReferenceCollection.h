#pragma once

#include <boost/iterator/transform_iterator.hpp>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"

namespace kz::zero {

/// The typed face that every element collection has: its members as handles of class `T`, over an untyped `Core`.
///
/// A handle that tests false is passed over silently. Iterators yield handles by value, so what they give stays good
/// whatever then happens to the collection.
template <class T, class Core>
class TypedReferenceCollection : public Core {
    struct AsHandle {
        T operator()(auto const& entry) const noexcept { return T::uncheckedCast(Core::memberOf(entry)); }
    };

public:
    using value_type = T;
    using iterator = boost::transform_iterator<AsHandle, typename Core::Position, T, T>;
    using const_iterator = iterator;

    iterator begin() const { return iterator(this->firstPosition()); }
    iterator end() const { return iterator(this->endPosition()); }

    /// The element leaves whatever owned it before, if this collection contains its members.
    void add(T const& element) { this->addElement(element); }
    /// The element is released, not destroyed.
    void remove(T const& element) { this->removeElement(element); }
    /// A proxy is contained by a sequence that holds it or the element that it stands for, and by a view that lists it;
    /// a set or map keeps its proxies apart from its members.
    bool contains(T const& element) const { return this->containsElement(element); }

protected:
    template <class... Settings>
    explicit TypedReferenceCollection(typename Core::Place const& place, Settings&&... settings)
        : Core(place, T::metaClass(), std::forward<Settings>(settings)...) {}
};

/// The face of a collection that has no positions, and so keeps its proxies apart from its members.
template <class T, class Core>
class TypedReferenceCollectionWithProxies : public TypedReferenceCollection<T, Core> {
public:
    using typename TypedReferenceCollection<T, Core>::iterator;

    /// The position of that very element, or the end.
    iterator find(T const& element) const { return iterator(this->positionOf(this->findElement(element))); }

    /// The position after the erased member.
    iterator erase(iterator position) { return iterator(this->eraseAt(position.base())); }
    void erase(iterator first, iterator last) { this->eraseRange(first.base(), last.base()); }

    /// Both pass over an element that is no proxy.
    void addProxy(T const& proxy) { Core::addProxy(proxy); }
    void removeProxy(T const& proxy) { Core::removeProxy(proxy); }

protected:
    using TypedReferenceCollection<T, Core>::TypedReferenceCollection;
};

}  // namespace kz::zero
