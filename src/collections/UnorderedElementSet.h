#pragma once

#include "collections/TypedReferenceCollection.h"
#include "collections/UnorderedCore.h"
#include "collections/WrapperInterface.h"

namespace kz::zero {

/// The untyped core of `UnorderedElementSet`.
class SetCore : public UnorderedCore<std::unordered_set<ModelElement>> {
public:
    ~SetCore() override;

    GenericCollectionInterface* getGenericInterface() const final { return &m_genericInterface; }

protected:
    SetCore(Place const& place, meta::Class const& memberClass);

    /// True when the element became a member now.
    bool addElement(ModelElement element);
    bool resolveAdd(ModelElement const& element) final;
    Position findElement(ModelElement const& element) const final;

private:
    friend WrapperInterface<SetCore>;

    mutable WrapperInterface<SetCore> m_genericInterface{*this};
};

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
