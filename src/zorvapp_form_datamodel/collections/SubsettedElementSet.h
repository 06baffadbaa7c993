#pragma once

#include "zorvapp_form_datamodel/collections/SubsetCore.h"
#include "zorvapp_form_datamodel/collections/TypedReferenceCollection.h"

namespace kz::zero {

/// The elements of class `T` within a `Sequence`, in its order. Adding to the view appends to the sequence.
template <class T, class Sequence>
class SubsettedElementSet final : public TypedReferenceCollection<T, SubsetCore> {
    static_assert(isSubclass<T, typename Sequence::value_type>, "the sequence must be able to hold the view's members");

    using Base = TypedReferenceCollection<T, SubsetCore>;

public:
    using typename Base::iterator;

    SubsettedElementSet(SubsetCore::Place const& place, Sequence& superset, SubsetCore::Filter filter = {})
        : Base(place, superset, std::move(filter)) {}

    iterator find(T const& element) const { return iterator(this->findElement(element)); }
    void erase(iterator first, iterator last) { this->eraseRange(first.base(), last.base()); }
};

}  // namespace kz::zero
