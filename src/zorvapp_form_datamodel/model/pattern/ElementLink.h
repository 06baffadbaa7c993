#pragma once

#include "zorvapp_form_datamodel/events/Constrainable.h"
#include "zorvapp_form_datamodel/model/pattern/BuilderImpl.h"
#include "zorvapp_form_datamodel/model/pattern/BuilderWrapper.h"
#include "zorvapp_form_datamodel/model/pattern/SingleElementAccess.h"

namespace zorvgui::internal::form::model {

/// The storage of a single-valued element property, owned or not, and its untyped operations.
class ElementLink {
public:
    /// A proxy counts as present.
    bool has(Element const&) const noexcept { return static_cast<bool>(m_target); }

protected:
    /// Resolves a proxy if it can. An invalid element of the owner's model is handed out as it is; one of another
    /// model is forgotten.
    ModelElement const& resolved(Element const& owner, meta::Property const& property);
    void relink(Element& owner, meta::Property const& property, ModelElement target, AccessTag tag);
    /// Stores without announcement or upkeep.
    void store(Element const& owner, meta::Property const& property, ModelElement target);

private:
    friend class LinkAccess;

    ModelElement m_target;
};

class LinkAccess : public SingleElementAccess {
public:
    Value get(Element const& owner, AccessTag tag) const final;
    void set(Element& owner, Value const& value, AccessTag tag) const final;
    void restore(Element& owner, SavedProperty& saved) const noexcept final;

    void inverseAdd(Element& owner, ModelElement const& other) const final;
    void inverseRemove(Element& owner, ModelElement const& other) const final;
    bool containsProxyTo(Element const& owner, ModelElement const& other) const final;
    void destroyContents(Element& owner) const final;
    void disassociate(Element& owner) const final;

    Value normalize(Value const& value) const final;
    void checkNewValue(kz::zero::Model const& model, Value const& value) const final;

protected:
    using SingleElementAccess::SingleElementAccess;
    ~LinkAccess() = default;

private:
    virtual ElementLink& link(Element const& owner) const noexcept = 0;
    ModelElement stored(Element const& owner) const noexcept final { return link(owner).m_target; }
};

/// The typed face of a link to an element of class `Y`.
template <Slot S, class Y, PropertyAccess::Intake Taken>
class LinkProperty : public PropertyFacts<S>, public ElementLink {
public:
    using Type = Y;

    template <class Attachment>
    using Descriptor = kz::zero::query::ConstrainableRelationWithAttachment<Y, Attachment>;

    Y get(Element const& owner) { return Y::uncheckedCast(resolved(owner, this->property())); }
    void set(Element& owner, Y const& target) { relink(owner, this->property(), target, AccessTag::PUBLIC_ACCESS); }
    void basicSet(Element& owner, Y const& target) { store(owner, this->property(), target); }

    template <class Locator>
    struct Access final : LinkAccess {
        constexpr Access() : LinkAccess(PropertyFacts<S>(), Taken) {}
        ElementLink& link(Element const& owner) const noexcept override { return Locator::of(owner); }
    };
};

/// One contained child. A new child leaves its previous owner; the old one is released, not destroyed.
template <Slot S, class Y>
struct OwnedElement : LinkProperty<S, Y, PropertyAccess::Intake::OneChild> {
    static_assert(PropertyFacts<S>::row.shape.composite, "the table does not make this property a containment");

    static void draft(BuilderImpl& builder, ChildBuilder<Y> child) {
        builder.draftChild(OwnedElement::index, std::move(child).release());
    }

    static Y drafted(BuilderImpl const& builder) {
        return Y::uncheckedCast(builder.createDraftedChild(OwnedElement::index));
    }
};

/// A plain reference. Nothing clears it when its target moves or is destroyed.
template <Slot S, class Y>
struct ElementReference : LinkProperty<S, Y, PropertyAccess::Intake::OneValue> {
    static_assert(!PropertyFacts<S>::row.shape.composite, "the table makes this property a containment");

    static void draft(BuilderImpl& builder, Y const& target) {
        builder.draftValue(ElementReference::index, Value::createElementValue(ElementReference::property(), target));
    }
};

}  // namespace zorvgui::internal::form::model
