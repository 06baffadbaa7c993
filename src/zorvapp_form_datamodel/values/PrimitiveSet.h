#pragma once

#include <set>

#include "zorvapp_form_datamodel/values/PrimitiveCollection.h"

namespace kz::zero {

/// Values in ascending order, each once. Every edit counts as a change, also one that finds nothing to do.
template <class T>
class PrimitiveSet final : public PrimitiveCollection<T, std::set<T>> {
    using Base = PrimitiveCollection<T, std::set<T>>;

public:
    explicit PrimitiveSet(AbstractOwnedCollection::Place const& place = {}) : Base(place) {}

    void insert(T const& value) {
        this->change([&] { this->m_values.insert(value); });
    }

    void erase(T const& value) {
        this->change([&] { this->m_values.erase(value); });
    }

    void genericAdd(Value const& value) override { insert(value.getValue<T>()); }
    void genericRemove(Value const& value) override { erase(value.getValue<T>()); }
    AbstractPrimitiveCollection::Kind getKind() const override { return AbstractPrimitiveCollection::Kind::Set; }

private:
    std::unique_ptr<Base> createEmptyCopy() const override {
        return std::make_unique<PrimitiveSet>(this->ownerlessPlace());
    }
};

}  // namespace kz::zero
