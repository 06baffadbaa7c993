#pragma once

#include <compare>
#include <tuple>

#include "zorvapp_form_datamodel/platform/framework/Hash.h"
#include "zorvapp_form_datamodel/platform/framework/ValueTraits.h"

namespace zorvgui::internal::form::model {

/// The base of a structured value without identity. Equality, order and hash all follow from `X::fields()`, which ties
/// the fields in declaration order.
template <class X>
class Datatype {
public:
    /// Exactly -1, 0 or 1. Texts are ordered by their code units.
    int compareWith(X const& other) const noexcept {
        auto const order = static_cast<X const&>(*this) <=> other;
        return (order > 0) - (order < 0);
    }

    friend bool operator==(X const& a, X const& b) noexcept { return a.fields() == b.fields(); }
    friend std::strong_ordering operator<=>(X const& a, X const& b) noexcept { return a.fields() <=> b.fields(); }

protected:
    /// The body of a setter that chains.
    template <class T>
    X& assign(T& field, T const& value) {
        field = value;
        return static_cast<X&>(*this);
    }
};

struct DatatypeHash {
    std::size_t operator()(auto const& value) const noexcept {
        return std::apply([](auto const&... fields) { return kz::zero::hashFields(fields...); }, value.fields());
    }
};

}  // namespace zorvgui::internal::form::model
