#pragma once

#include "zorvapp_form_datamodel/collections/SetCore.h"
#include "zorvapp_form_datamodel/collections/TypedReferenceCollection.h"

namespace kz::zero {

/// Elements of class `T`, each once, in no particular order.
template <class T>
class UnorderedElementSet final : public TypedReferenceCollectionWithProxies<T, SetCore> {
    using Base = TypedReferenceCollectionWithProxies<T, SetCore>;

public:
    explicit UnorderedElementSet(SetCore::Place const& place = {}) : Base(place) {}

    /// The member's position, and whether it was added now. A proxy goes to the proxy table, and gives the end.
    std::pair<typename Base::iterator, bool> add(T const& element) {
        bool const added = this->addElement(element);
        return {this->find(element), added};
    }

private:
    std::unique_ptr<SetCore::UnorderedCore> createEmptyCopy() const override {
        return std::make_unique<UnorderedElementSet>(this->ownerlessPlace());
    }
};

}  // namespace kz::zero
