/*
 * Resolves members and inheritance for structured types by recursion from a type to its supertype.
 * Listing puts inherited properties first, whereas a search by name begins with the type's own
 * members, so an own member hides an inherited one of the same name. The recursion ends only if
 * the chain has no loop, which setSuperclass guards.
 */
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/framework/Builder.h"

namespace kz::zero::meta {

StructuredType::Impl const* StructuredType::Impl::supertype() const noexcept {
    // The cast is unchecked; it holds because setSuperclass stores a Class, which is itself a
    // structured type.
    return static_cast<StructuredType::Impl const*>(m_supertype.get());
}

std::vector<Property> StructuredType::Impl::getAllProperties() const {
    std::vector<Property> all = supertype() ? supertype()->getAllProperties() : std::vector<Property>();
    for (Property const& own : getProperties()) all.push_back(own);
    return all;
}

template <class Member>
Member StructuredType::Impl::findMember(std::u16string_view name) const {
    for (Member const& member : getMembers<Member>())
        if (member->getName() == name) return member;
    return supertype() ? supertype()->findMember<Member>(name) : Member();
}

Property StructuredType::Impl::findProperty(std::u16string_view name) const { return findMember<Property>(name); }

Operation StructuredType::Impl::findOperation(std::u16string_view name) const { return findMember<Operation>(name); }

bool StructuredType::Impl::hasProperty(Property const& property) const noexcept {
    // Decided by the property's owning type, not by its name; an empty handle gives false.
    return property && conformsTo(property->getOwningType());
}

void StructuredType::Impl::reportNoSuchProperty(Property const& property) const {
    reportException(kz0::messages::NoSuchProperty(property.isEmpty() ? u"" : property->getName(), getQualifiedName()));
}

void Class::Impl::setSuperclass(Class const& superclass) {
    // If B already derives from A, making B the superclass of A would close a loop, so it is
    // reported, as is an empty handle.
    if (!superclass || superclass->conformsTo(Class(this))) reportException<kz0::messages::InvalidValue>();
    edit(m_supertype) = superclass;
}

std::unique_ptr<ModelElement::Builder> Class::Impl::instantiateBuilder(Model const& model) const {
    return getBuilderFactory() ? getBuilderFactory()(model) : nullptr;
}

}  // namespace kz::zero::meta
