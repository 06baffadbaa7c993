#pragma once

#include "zorvapp_form_datamodel/platform/framework/meta/NamedElement.h"

namespace kz::zero::meta {

/// A root package has no name, so it adds nothing to the qualified names within it.
class Package::Impl final : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;

    std::u16string const& getUri() const noexcept { return m_uri; }
    void setUri(std::u16string uri) { edit(m_uri) = std::move(uri); }

    std::vector<std::u16string> const& getImportedPackageURIs() const noexcept { return m_imports; }
    std::vector<std::u16string>& getImportedPackageURIsMutable() { return edit(m_imports); }

    Package getParentPackage() const { return Package::uncheckedCast(getOwner()); }
    void setParentPackage(Package const& parent) { setOwner(parent); }

    std::vector<Package> getNestedPackages() const { return getMembers<Package>(); }
    std::vector<Type> getTypes() const { return getMembers<Type>(); }

private:
    std::u16string m_uri;
    std::vector<std::u16string> m_imports;
};

}  // namespace kz::zero::meta
