/*
 * Finds an enumeration's literals and enters new ones. The lookup by name uses the map's key,
 * while those by value and by public identifier scan the same map from its first name on.
 */
#include "zorvapp_form_datamodel/platform/framework/meta/Enum.h"

namespace kz::zero::meta {
namespace {

template <class Matches>
EnumLiteral firstLiteral(Enum::Impl const& enumeration, Matches matches) {
    for (auto const& [name, literal] : enumeration.getLiterals())
        if (matches(*literal)) return literal;
    return {};
}

}  // namespace

EnumLiteral Enum::Impl::findLiteral(std::u16string const& name) const {
    auto const entry = m_literals.find(name);
    return entry == m_literals.end() ? EnumLiteral() : entry->second;
}

EnumLiteral Enum::Impl::findLiteralByValue(std::int32_t value) const {
    return firstLiteral(*this, [&](auto const& literal) { return literal.getValue() == value; });
}

EnumLiteral Enum::Impl::findLiteralByPublicId(std::u16string const& publicId) const {
    return firstLiteral(*this, [&](auto const& literal) { return literal.getPublicId() == publicId; });
}

void EnumLiteral::Impl::setParentEnum(Enum const& parent) {
    setOwner(parent);
    // The literal is filed under the name it has at this moment, so the name must be set first. An
    // entry already there under that name stays as it is.
    parent->m_literals.emplace(getName(), EnumLiteral(this));
}

}  // namespace kz::zero::meta
