/*
 * Derives presence, snapshots and old values of a single-element property from one hook, `stored`.
 * As that hook does not resolve, testing or saving a property leaves a proxy as it is.
 */
#pragma once

#include "zorvapp_form_datamodel/model/pattern/PropertyAccess.h"

namespace zorvgui::internal::form::model {

/// What the properties share whose value is one element.
class SingleElementAccess : public PropertyAccess {
public:
    bool has(Element const& owner) const final { return static_cast<bool>(stored(owner)); }

    void save(Element const& owner, SavedProperty& saved) const final { saved.emplace<ModelElement>(stored(owner)); }
    bool isUnchanged(Element const& owner, SavedProperty& saved) const noexcept final {
        return saved.as<ModelElement>() == stored(owner);
    }
    Value oldValue(SavedProperty& saved) const final { return toValue(saved.as<ModelElement>()); }

protected:
    using PropertyAccess::PropertyAccess;
    // Protected, so an access object cannot be deleted through this type.
    ~SingleElementAccess() = default;

    /// The element, without resolving it.
    virtual ModelElement stored(Element const& owner) const noexcept = 0;

    Value toValue(ModelElement const& element) const { return Value::createElementValue(property(), element); }
    // The cast is unchecked: the type of the property must be a class.
    ModelElement fromValue(Value const& value) const {
        return value.getElement(meta::Class::uncheckedCast(property()->getType()));
    }
};

}  // namespace zorvgui::internal::form::model
