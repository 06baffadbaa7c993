#pragma once

#include "zorvapp_form_datamodel/collections/UnorderedCore.h"
#include "zorvapp_form_datamodel/collections/WrapperInterface.h"

namespace kz::zero {

/// The untyped core of `UnorderedElementSet`.
class SetCore : public UnorderedCore<ElementSetMembers> {
public:
    ~SetCore() override;

    GenericCollectionInterface* getGenericInterface() const final { return &m_genericInterface; }

protected:
    SetCore(Place const& place, meta::Class const& memberClass);

    /// True when the element became a member now.
    bool addElement(ModelElement element);
    bool resolveAdd(ModelElement const& element) final;
    Node findElement(ModelElement const& element) const final;

private:
    friend WrapperInterface<SetCore>;

    mutable WrapperInterface<SetCore> m_genericInterface{*this};
};

}  // namespace kz::zero
