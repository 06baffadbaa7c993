#pragma once

#include "zorvapp_form_datamodel/collections/SequenceCore.h"
#include "zorvapp_form_datamodel/collections/TypedReferenceCollection.h"

namespace kz::zero {

/// An ordered collection of elements of class `T`. A unique one passes over an element that it holds already.
template <class T>
class ElementSequence final : public TypedReferenceCollection<T, SequenceCore> {
    using Base = TypedReferenceCollection<T, SequenceCore>;

public:
    using typename Base::iterator;

    explicit ElementSequence(SequenceCore::Place const& place = {}, bool unique = false) : Base(place, unique) {}

    /// These resolve a proxy in the slot if they can, and give the proxy if not.
    T at(iterator position) const { return (*this)[indexOf(position)]; }
    T operator[](std::size_t index) const { return T::uncheckedCast(SequenceCore::operator[](index)); }
    /// The slot as it is stored.
    T peek(std::size_t index) const { return T::uncheckedCast(this->slot(index)); }

    /// The position of the element: its new slot, or the one that it has in a unique sequence, from which it is not
    /// moved. The end for a handle that tests false.
    iterator insert(iterator position, T const& element) {
        return iterator({*this, this->insertElement(indexOf(position), element)});
    }

    /// Unlike the other edits, this refuses what it cannot use: "CannotAddNonExistentObject", "CannotAddSecondObject".
    void replace(iterator position, T const& element) { this->replaceElement(indexOf(position), element); }

    /// The same position, which now holds what followed.
    iterator erase(iterator position) {
        this->eraseAt(indexOf(position));
        return position;
    }
    void erase(iterator first, iterator last) { this->eraseRange(indexOf(first), indexOf(last)); }

private:
    std::size_t indexOf(iterator position) const noexcept { return position.base().indexIn(*this); }

    std::unique_ptr<SequenceCore> createEmptyCopy() const override {
        return std::make_unique<ElementSequence>(this->ownerlessPlace(), this->isUnique());
    }
};

}  // namespace kz::zero
