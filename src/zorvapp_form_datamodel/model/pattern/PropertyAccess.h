#pragma once

#include <span>

#include "zorvapp_form_datamodel/package/MetaPackageZorvapp_form_datamodel.h"
#include "zorvapp_form_datamodel/package/Tables.h"
#include "zorvapp_form_datamodel/platform/framework/Storage.h"

namespace zorvgui::internal::form::model {

using kz::zero::ModelElement;
using kz::zero::Value;
using Element = kz::zero::ModelElement::Impl;
using AccessTag = Element::ReflectionPrivateTag;

/// What the tables say about the property in a slot, at compile time.
template <Slot S>
struct PropertyFacts {
    static constexpr Slot slot = S;
    static constexpr tables::PropertyRow const& row = *rowUpTo(tables::properties, S);
    static constexpr std::size_t index = row.index;
    static_assert(row.slot == S, "this slot does not hold a property");

    static meta::Property const& property() { return metaObject<meta::Property>(S); }
};

using kz::zero::SavedProperty;

/// Reaches one property of any element that has it, without knowing its type.
///
/// Each kind of property (attribute, link, collection…) implements this once, and each property of each class has one
/// constant instance. Reflection, snapshots, upkeep and builders are written against it, and so hold for every class.
class PropertyAccess : public kz::zero::PropertySaver {
public:
    /// What a builder takes for the property.
    enum class Intake { Nothing, OneValue, Values, OneChild, Children };

    Slot const slot;
    Intake const intake;

    meta::Property const& property() const final { return metaObject<meta::Property>(slot); }

    // ---- Snapshots: the versions here serve a property that saves a state ----

    bool isUnchanged(Element const& /*owner*/, SavedProperty& saved) const noexcept override {
        return saved.state->isUnchanged();
    }
    void restore(Element& /*owner*/, SavedProperty& saved) const noexcept override { saved.state->restore(); }
    Value oldValue(SavedProperty& saved) const override { return saved.state->getOldValue(); }

    // ---- Reflection ----

    virtual bool has(Element const& owner) const = 0;
    virtual Value get(Element const& owner, AccessTag tag) const = 0;
    virtual void set(Element& owner, Value const& value, AccessTag tag) const = 0;

    // ---- Links to other elements ----

    /// A property that holds no elements refuses these two.
    virtual void inverseAdd(Element& owner, ModelElement const& other) const;
    virtual void inverseRemove(Element& owner, ModelElement const& other) const;
    virtual bool containsProxyTo(Element const& owner, ModelElement const& other) const;

    virtual void destroyContents(Element& /*owner*/) const {}
    /// Empties the property without announcement or upkeep.
    virtual void disassociate(Element& /*owner*/) const {}
    /// The property's collection, made now if it was not yet; null when the property is single-valued.
    virtual kz::zero::AbstractOwnedCollection* collection(Element const& /*owner*/) const { return nullptr; }

    // ---- Builders ----

    /// `value` in the form that a builder keeps; "CannotCastIncompatibleTypes" when it does not fit.
    virtual Value normalize(Value const& value) const { return value; }
    /// Gives a new element one of the values that its builder kept.
    virtual void initialize(Element& owner, Value const& value) const { set(owner, value, AccessTag::PUBLIC_ACCESS); }
    /// Refuses, before anything is created, a value that a builder kept and that a new element of `model` could not
    /// take.
    virtual void checkNewValue(kz::zero::Model const& /*model*/, Value const& /*value*/) const {}
    virtual void reserve(Element& /*owner*/, std::size_t /*children*/) const {}
    /// Puts a new child into the property, with upkeep.
    virtual void adopt(Element& owner, ModelElement const& child) const;
    /// Refuses, before anything is created, builders of new children that the property could not hold together, or
    /// beside what `owner` holds; `owner` is null for an element yet to be made.
    virtual void checkNewChildren(Element const* /*owner*/,
                                  std::span<ModelElement::Builder const* const> /*children*/) const {}

protected:
    template <Slot S>
    constexpr PropertyAccess(PropertyFacts<S> facts, Intake taken)
        : PropertySaver(facts.index), slot(S), intake(taken) {}
    ~PropertyAccess() = default;
};

}  // namespace zorvgui::internal::form::model
