#pragma once

#include "zorvapp_form_datamodel/platform/framework/Query.h"

/// Query descriptors: each names one property, and says through its attachment what it is bound to.
namespace kz::zero::query {

template <class T, class Attachment, bool Optional>
class AbstractConstrainable {
public:
    using ValueType = T;
    static constexpr bool isOptional = Optional;

    AbstractConstrainable(Attachment attachment, meta::Property property) noexcept
        : m_attachment(attachment), m_property(std::move(property)) {}
    virtual ~AbstractConstrainable() = default;

    Attachment const& getAttachment() const noexcept { return m_attachment; }
    meta::Property const& getProperty() const noexcept { return m_property; }

private:
    Attachment m_attachment;
    meta::Property m_property;
};

/// Describes a property of a primitive or enumeration type.
template <class T, class Attachment, bool Optional, class = void>
class ConstrainableWithAttachment : public AbstractConstrainable<T, Attachment, Optional> {
public:
    using AbstractConstrainable<T, Attachment, Optional>::AbstractConstrainable;
};

/// Describes a property whose type is the class with handle `T`, whatever its multiplicity.
template <class T, class Attachment>
class ConstrainableRelationWithAttachment : public AbstractConstrainable<T, Attachment, false> {
public:
    using AbstractConstrainable<T, Attachment, false>::AbstractConstrainable;
};

}  // namespace kz::zero::query
