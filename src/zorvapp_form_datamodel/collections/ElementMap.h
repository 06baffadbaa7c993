#pragma once

#include "zorvapp_form_datamodel/collections/ReferenceAssociativeContainer.h"
#include "zorvapp_form_datamodel/collections/TypedReferenceCollection.h"

namespace kz::zero {

/// Elements of class `T`, one per key, iterated in the order of their keys.
template <class Key, class T>
class ElementMap final : public TypedReferenceCollectionWithProxies<T, ReferenceAssociativeContainer> {
    static_assert(std::is_same_v<Key, std::u16string>, "keys are texts");

    using Core = ReferenceAssociativeContainer;
    using Base = TypedReferenceCollectionWithProxies<T, Core>;

public:
    /// `keyOf` takes a `T::Impl*`; a pointer to its getter will do.
    template <class KeyOf>
    ElementMap(Core::Place const& place, KeyOf keyOf)
        : Base(place, [keyOf](ModelElement::Impl* member) -> Key {
              return std::invoke(keyOf, static_cast<typename T::Impl*>(member));
          }) {}

    /// An empty handle when nothing is filed under the key; it never inserts.
    T operator[](Key const& key) const { return T::uncheckedCast(this->filedUnder(key)); }

    void insert(T const& element, CollisionResolution resolution = CollisionResolution::Report) {
        this->addElement(element, resolution);
    }

private:
    std::unique_ptr<Core::UnorderedCore> createEmptyCopy() const override {
        return std::make_unique<ElementMap>(this->ownerlessPlace(), this->keyFunction());
    }
};

}  // namespace kz::zero
