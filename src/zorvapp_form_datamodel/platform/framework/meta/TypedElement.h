#pragma once

#include <cstdint>
#include <limits>

#include "zorvapp_form_datamodel/platform/framework/meta/NamedElement.h"

namespace kz::zero::meta {

/// A property, an argument or an operation's result: a type and a multiplicity.
class TypedElement::Impl : public NamedElement::Impl {
public:
    static constexpr std::uint32_t unbounded = std::numeric_limits<std::uint32_t>::max();

    using NamedElement::Impl::Impl;

    Type const& getType() const noexcept { return m_type; }
    void setType(Type const& type) { edit(m_type) = type; }

    std::uint32_t getLower() const noexcept { return m_lower; }
    void setLower(std::uint32_t lower) { edit(m_lower) = lower; }

    std::uint32_t getUpper() const noexcept { return m_upper; }
    void setUpper(std::uint32_t upper) { edit(m_upper) = upper; }

    bool isOrdered() const noexcept { return m_ordered; }
    void setIsOrdered(bool ordered) { edit(m_ordered) = ordered; }

private:
    Type m_type;
    std::uint32_t m_lower = 0;
    std::uint32_t m_upper = 0;
    bool m_ordered = false;
};

}  // namespace kz::zero::meta
