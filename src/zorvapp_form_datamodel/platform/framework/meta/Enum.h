#pragma once

#include <cstdint>
#include <map>

#include "zorvapp_form_datamodel/platform/framework/meta/Type.h"

namespace kz::zero::meta {

class Enum::Impl final : public Type::Impl {
public:
    using Type::Impl::Impl;

    Type const& getUnderlyingType() const noexcept { return m_underlyingType; }
    void setUnderlyingType(Type const& type) { edit(m_underlyingType) = type; }

    /// By name.
    std::map<std::u16string, EnumLiteral> const& getLiterals() const noexcept { return m_literals; }
    std::vector<EnumLiteral> getLiteralsInOrder() const { return getMembers<EnumLiteral>(); }

    /// Each gives an empty handle when there is no such literal. Of several, the first by name wins.
    EnumLiteral findLiteral(std::u16string const& name) const;
    EnumLiteral findLiteralByValue(std::int32_t value) const;
    EnumLiteral findLiteralByPublicId(std::u16string const& publicId) const;

private:
    friend EnumLiteral::Impl;

    Type m_underlyingType;
    std::map<std::u16string, EnumLiteral> m_literals;
};

class EnumLiteral::Impl final : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;

    std::int32_t getValue() const noexcept { return m_value; }
    void setValue(std::int32_t value) { edit(m_value) = value; }

    /// The name, for a literal that has no identifier of its own.
    std::u16string const& getPublicId() const noexcept { return m_publicId ? *m_publicId : getName(); }
    void setPublicId(std::u16string publicId) { edit(m_publicId) = std::move(publicId); }

    Enum getParentEnum() const { return Enum::uncheckedCast(getOwner()); }
    void setParentEnum(Enum const& parent);

private:
    std::int32_t m_value = 0;
    boost::optional<std::u16string> m_publicId;
};

}  // namespace kz::zero::meta
