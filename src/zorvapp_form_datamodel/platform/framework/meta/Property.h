#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/TypedElement.h"

namespace kz::zero::meta {

class Property::Impl final : public TypedElement::Impl {
public:
    using TypedElement::Impl::Impl;

    StructuredType getOwningType() const noexcept { return StructuredType::uncheckedCast(getOwner()); }
    void setOwningType(StructuredType const& type) { setOwner(type); }

    ValueFlags getFlags() const noexcept { return m_flags; }
    /// Sets the bounds to match.
    void setFlags(ValueFlags flags);

    /// The number by which snapshots and builders know the property, or `NO_INDEX`. Sibling classes reuse numbers, so
    /// it identifies a property only together with a class.
    std::size_t getIndex() const noexcept { return m_index; }
    void setIndex(std::size_t index) { edit(m_index) = index; }

    bool isComposite() const noexcept { return m_composite; }
    void setIsComposite(bool composite) { edit(m_composite) = composite; }

    bool isUnique() const noexcept { return m_unique; }
    void setIsUnique(bool unique) { edit(m_unique) = unique; }

    bool isSparse() const noexcept { return m_sparse; }
    void setIsSparse(bool sparse) { edit(m_sparse) = sparse; }

    bool isTransient() const noexcept { return m_transient; }
    void setIsTransient(bool transient) { edit(m_transient) = transient; }

    bool isDerived() const noexcept { return m_derived; }
    void setIsDerived(bool derived) { edit(m_derived) = derived; }
    /// Raises "CannotSetReadOnlyProperty" for a derived property.
    void checkWritable() const;

    boost::optional<std::u16string> const& getDefaultValue() const noexcept { return m_default; }
    void setDefaultValue(boost::optional<std::u16string> literal) { edit(m_default) = std::move(literal); }

    Property const& getOpposite() const noexcept { return m_opposite; }
    void setOpposite(Property const& opposite) { edit(m_opposite) = opposite; }

    /// The members' property under which a map files them.
    Property const& getQualifiedBy() const noexcept { return m_qualifier; }
    void setQualifiedBy(Property const& qualifier) { edit(m_qualifier) = qualifier; }

    bool isQualificationUnique() const noexcept { return m_qualificationUnique; }
    void setIsQualificationUnique(bool unique) { edit(m_qualificationUnique) = unique; }

private:
    ValueFlags m_flags = ValueFlags::Optional;
    std::size_t m_index = NO_INDEX;
    bool m_composite = false;
    bool m_unique = false;
    bool m_sparse = false;
    bool m_transient = false;
    bool m_derived = false;
    bool m_qualificationUnique = false;
    boost::optional<std::u16string> m_default;
    Property m_opposite;
    Property m_qualifier;
};

}  // namespace kz::zero::meta
