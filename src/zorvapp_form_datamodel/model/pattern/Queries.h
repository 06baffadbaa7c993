#pragma once

#include <utility>

#include "zorvapp_form_datamodel/events/Constrainable.h"

namespace zorvgui::internal::form::model {

/// The descriptor of property `P` for class `X` as a whole. Each subclass has descriptors of its own, also of the
/// properties that it inherits.
template <class X, class P>
auto const& queryOf() {
    using Descriptor = typename P::template Descriptor<kz::zero::query::MetaclassAttachment<X>>;
    static Descriptor const descriptor({}, P::property());
    return descriptor;
}

/// The descriptor of property `P` as a field of a query companion.
template <class P>
struct Constrainable : P::template Descriptor<kz::zero::query::InstanceAttachment> {
    using Descriptor = typename P::template Descriptor<kz::zero::query::InstanceAttachment>;

    explicit Constrainable(kz::zero::ModelElement::Constrainables const* companion)
        : Descriptor({companion}, P::property()) {}
};

/// The base of `X::Constrainables`.
template <class X>
class Companion : public X::Superclass::Constrainables {
    using Base = typename X::Superclass::Constrainables;
    using Query = kz::zero::query::AbstractQuery;
    using Mode = kz::zero::query::SearchClassMatchMode;

public:
    Companion(Query& query, kz::zero::meta::Class const& searched, Mode mode) : Base(query, searched, mode) {}
    /// Searches for class `X`.
    explicit Companion(std::pair<Query&, Mode const> const& search)
        : Base(search.first, X::metaClass(), search.second) {}
};

}  // namespace zorvgui::internal::form::model
