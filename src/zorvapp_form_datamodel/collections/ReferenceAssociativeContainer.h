#pragma once

#include <functional>

#include "zorvapp_form_datamodel/collections/UnorderedCore.h"
#include "zorvapp_form_datamodel/collections/WrapperInterface.h"

namespace kz::zero {

/// What an insertion does when another element holds the key.
enum class CollisionResolution {
    Report = 0,  ///< "UniquenessConstraint"; any unknown value acts as this one
    KeepExisting = 1,
    ReplaceExisting = 2,
};

/// The untyped core of `ElementMap`: it files each member under the text that a key function gives for it.
///
/// The key is read when the member is filed. A member whose key changes has to re-file itself.
class ReferenceAssociativeContainer : public UnorderedCore<std::map<std::u16string, ModelElement>> {
public:
    using KeyFunction = std::function<std::u16string(ModelElement::Impl*)>;

    ~ReferenceAssociativeContainer() override;

    GenericMapInterface* getGenericInterface() const final { return &m_genericInterface; }

    /// In the order of their code units.
    std::vector<Value> getAllKeys() const;

protected:
    ReferenceAssociativeContainer(Place const& place, meta::Class const& memberClass, KeyFunction keyFunction);

    KeyFunction const& keyFunction() const noexcept { return m_keyFunction; }

    /// An empty handle when nothing is filed under the key.
    ModelElement filedUnder(std::u16string const& key) const;
    void addElement(ModelElement element, CollisionResolution resolution = CollisionResolution::Report);
    /// Also refuses two members of one key with "UniquenessConstraint".
    void checkCanHoldAll(std::vector<ModelElement> const& members) const final;
    bool resolveAdd(ModelElement const& element) final;
    Node findElement(ModelElement const& element) const final;

private:
    class MyGenericInterface final : public WrapperInterface<ReferenceAssociativeContainer, GenericMapInterface> {
    public:
        using WrapperInterface::WrapperInterface;

        /// In a map this does the upkeep too.
        void genericBasicClear() override;
        ModelElement genericGet(Value const& key) const override;
        meta::Type getQualifierType() const override;
        std::vector<Value> genericKeys() const override;
    };

    friend WrapperInterface<ReferenceAssociativeContainer, GenericMapInterface>;

    KeyFunction m_keyFunction;
    mutable MyGenericInterface m_genericInterface{*this};
};

}  // namespace kz::zero
