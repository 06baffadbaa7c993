#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/Operation.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Property.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Type.h"

namespace kz::zero::meta {

/// A type with properties and operations.
class StructuredType::Impl : public Type::Impl {
public:
    using Type::Impl::Impl;

    /// The type's own, in declaration order.
    std::vector<Property> getProperties() const { return getMembers<Property>(); }
    std::vector<Operation> getOperations() const { return getMembers<Operation>(); }

    /// The inherited ones first, from the root class down.
    std::vector<Property> getAllProperties() const;

    /// Own or inherited; an empty handle when there is none of that name.
    Property findProperty(std::u16string_view name) const;
    Operation findOperation(std::u16string_view name) const;

    bool hasProperty(Property const& property) const noexcept;
    [[noreturn]] void reportNoSuchProperty(Property const& property) const;

private:
    StructuredType::Impl const* supertype() const noexcept;

    template <class Member>
    Member findMember(std::u16string_view name) const;
};

/// A structured value without identity.
class DataType::Impl final : public StructuredType::Impl {
public:
    using StructuredType::Impl::Impl;
};

class Class::Impl final : public StructuredType::Impl {
public:
    using StructuredType::Impl::Impl;

    bool isAbstract() const noexcept { return m_abstract; }
    void setIsAbstract(bool abstract) { edit(m_abstract) = abstract; }

    Class getSuperclass() const noexcept { return Class::uncheckedCast(m_supertype); }
    void setSuperclass(Class const& superclass);

    /// An empty builder for `model`; null for a class that has no builder factory, as no abstract class has.
    std::unique_ptr<ModelElement::Builder> instantiateBuilder(Model const& model) const;

private:
    bool m_abstract = false;
};

}  // namespace kz::zero::meta
