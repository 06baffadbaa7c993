#pragma once

#include <memory>

#include "zorvapp_form_datamodel/platform/framework/Builder.h"
#include "zorvapp_form_datamodel/platform/framework/meta/Class.h"

namespace zorvgui::internal::form::model {

/// Holds for the builders of class `X` and of its subclasses.
template <class B, class X>
concept BuilderOf = kz::zero::isSubclass<typename std::remove_reference_t<B>::Built, X>;

/// Raises "CannotAddIncompatibleTypes" unless `builder` builds an `X`.
template <class X>
void checkBuilds(kz::zero::ModelElement::Builder const& builder) {
    auto const& built = builder.getMetaClass();
    if (!built->conformsTo(X::metaClass())) built->reportMismatch(X::metaClass());
}

/// Refers to a builder of class `X` or a subclass, and does not own it. The class of a typed builder is checked by the
/// compiler, that of an untyped one when the wrapper is made.
template <class X>
class BuilderWrapperOf {
public:
    using Untyped = kz::zero::ModelElement::Builder;

    BuilderWrapperOf(BuilderOf<X> auto&& builder) noexcept : m_builder(builder) {}
    BuilderWrapperOf(std::same_as<Untyped> auto& builder) : m_builder(builder) { checkBuilds<X>(builder); }

    Untyped& operator*() const noexcept { return m_builder; }

private:
    Untyped& m_builder;
};

/// The same, but owning: how a child builder is handed to its parent builder. A named builder is copied, so that it
/// can be given again and describes the same element each time; a temporary, or one given by `std::move`, is moved
/// from.
template <class X>
class ChildBuilder {
public:
    using Untyped = kz::zero::ModelElement::Builder;

    template <BuilderOf<X> B>
    ChildBuilder(B&& builder) : m_builder(std::make_unique<std::remove_cvref_t<B>>(std::forward<B>(builder))) {}

    /// A builder that is refused stays with the caller.
    template <std::derived_from<Untyped> B>
    ChildBuilder(std::unique_ptr<B>&& builder) {
        if (builder) checkBuilds<X>(*builder);
        m_builder = std::move(builder);
    }

    std::unique_ptr<Untyped> release() && noexcept { return std::move(m_builder); }

private:
    std::unique_ptr<Untyped> m_builder;
};

}  // namespace zorvgui::internal::form::model
