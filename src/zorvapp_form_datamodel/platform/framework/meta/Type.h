#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "zorvapp_form_datamodel/platform/framework/meta/NamedElement.h"

namespace kz::zero::meta {

/// Makes the collection for a many-valued property of the type; the caller owns it.
using CollectionFactory = std::unique_ptr<AbstractOwnedCollection> (*)(ModelElement const& owner,
                                                                       Property const& property);
/// Makes an empty builder of a concrete class.
using BuilderFactory = std::unique_ptr<ModelElement::Builder> (*)(Model const& model);

class MetaRegistry;

class Type::Impl : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;

    Package getOwningPackage() const { return Package::uncheckedCast(getOwner()); }
    void setOwningPackage(Package const& package) { setOwner(package); }

    bool isEnum() const noexcept { return builtin() == Builtin::Enum; }

    /// True for the type itself and, in a class, for each of its superclasses.
    bool conformsTo(ElementPointer const& other) const noexcept;
    /// Raises "CannotAddIncompatibleTypes": an instance of this type was offered where `expected` is needed.
    [[noreturn]] void reportMismatch(Type const& expected) const;

    /// The qualified name as narrow text, and the C++ name. Both are fixed when the type is registered.
    std::string const& getDottedName() const noexcept { return m_dottedName; }
    std::string const& getScopedName() const noexcept { return m_scopedName; }

    /// True when the registry gives this very type for the name. It takes no lock.
    bool isRegisteredAs(std::string_view dottedName) const noexcept {
        return m_registered.load(std::memory_order_acquire) && m_dottedName == dottedName;
    }

    /// Null where none is registered.
    CollectionFactory getCollectionFactory() const noexcept { return m_collectionFactory; }
    BuilderFactory getBuilderFactory() const noexcept { return m_builderFactory; }

protected:
    Type m_supertype;

private:
    friend MetaRegistry;

    std::string m_dottedName;
    std::string m_scopedName;
    std::atomic<bool> m_registered = false;
    CollectionFactory m_collectionFactory = nullptr;
    BuilderFactory m_builderFactory = nullptr;
};

class PrimitiveType::Impl final : public Type::Impl {
public:
    using Type::Impl::Impl;
};

}  // namespace kz::zero::meta
