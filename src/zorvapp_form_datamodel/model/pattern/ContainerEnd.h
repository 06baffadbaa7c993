#pragma once

#include "zorvapp_form_datamodel/events/Constrainable.h"
#include "zorvapp_form_datamodel/model/pattern/SingleElementAccess.h"

namespace zorvgui::internal::form::model {

/// The untyped operations of the end of a containment that points from the child to its container.
class ContainerEndAccess : public SingleElementAccess {
public:
    /// Empty when the element is held through another property, or by a container that is no longer valid or lacks the
    /// property.
    static ModelElement containerOf(Element const& child, meta::Property const& end) noexcept;
    static void moveInto(Element& child, meta::Property const& end, ModelElement container);

    Value get(Element const& owner, AccessTag tag) const final;
    void set(Element& owner, Value const& value, AccessTag tag) const final;
    /// The framework restores the container record itself.
    void restore(Element&, SavedProperty&) const noexcept final {}

    void inverseAdd(Element& owner, ModelElement const& other) const final;
    void inverseRemove(Element& owner, ModelElement const& other) const final;
    void disassociate(Element& owner) const final;

protected:
    using SingleElementAccess::SingleElementAccess;
    ~ContainerEndAccess() = default;

private:
    ModelElement stored(Element const& owner) const noexcept final { return containerOf(owner, property()); }
};

/// The opposite of a containment collection of class `Y`. It stores nothing: the framework's container record is its
/// value.
template <Slot S, class Y>
struct ContainerEnd : PropertyFacts<S> {
    using Type = Y;
    using PropertyFacts<S>::property;

    template <class Attachment>
    using Descriptor = kz::zero::query::ConstrainableRelationWithAttachment<Y, Attachment>;

    static Y get(Element const& child) { return Y::uncheckedCast(ContainerEndAccess::containerOf(child, property())); }
    /// Does not test whether the container is still valid.
    static bool has(Element const& child) { return child.containmentFeature() == property()->getOpposite(); }
    static void set(Element& child, Y const& container) { ContainerEndAccess::moveInto(child, property(), container); }
    static void basicSet(Element& child, Y const& container) {
        child.basicSetContainer(container.get(), property()->getOpposite());
    }

    template <class Locator>
    struct Access final : ContainerEndAccess {
        constexpr Access() : ContainerEndAccess(PropertyFacts<S>(), Intake::Nothing) {}
    };
};

}  // namespace zorvgui::internal::form::model
