#pragma once

#include <array>

#include "zorvapp_form_datamodel/model/pattern/BuilderWrapper.h"
#include "zorvapp_form_datamodel/model/pattern/ReflectedElement.h"

namespace zorvgui::internal::form::model {

/// A class's own properties, in declaration order. An object of this type is their storage.
template <class... P>
struct PropertyList : P... {
    static constexpr std::size_t indexedCount = (0 + ... + (P::index != tables::noIndex));

    /// True when those without an index come first, and the others are numbered on from `first`.
    static constexpr bool isNumberedFrom(std::size_t first) {
        [[maybe_unused]] std::size_t next = first;
        return (... && (P::index == tables::noIndex ? next == first : P::index == next++));
    }
};

/// For a class that adds none.
struct NoProperties {
    using All = PropertyList<>;
};

/// The base of `X::Impl`: it adds the storage of the properties that `Properties::All` lists to the element class
/// `Base` of the superclass, and gives the class's named members their bodies.
///
/// `X::Impl` declares `static PropertyTable const table`, and its source file defines that as `describeProperties()`:
/// so the code that reaches the properties by reflection is compiled there, once.
template <class X, class Base, class Properties>
class ElementLevel : public Base {
public:
    using Own = Properties;

    static constexpr std::size_t nextIndex = Base::nextIndex + Own::All::indexedCount;
    static_assert(Own::All::isNumberedFrom(Base::nextIndex), "the indices must continue those of the superclass");
    static_assert(nextIndex <= Element::Changes::indexLimit, "a snapshot has no room for so many properties");

    using Base::Base;

    X This() const noexcept { return X(static_cast<typename X::Impl const*>(this)); }

    meta::Class const& getMetaClass() const override { return X::metaClass(); }
    PropertyTable const& propertyTable() const noexcept override { return X::Impl::table; }

    /// The typed getter and setter of the own property `P`, for code that walks `Own::All`.
    template <class P>
    decltype(auto) read() const {
        return field<P>().get(*this);
    }
    template <class P>
    void assign(typename P::Type const& value) {
        // A value's setter is handed the value's saver, so that the snapshot need not look for it.
        if constexpr (requires { field<P>().set(*this, value, accessTo<P>); })
            field<P>().set(*this, value, accessTo<P>);
        else
            field<P>().set(*this, value);
    }

protected:
    /// Not const, since a getter may resolve a proxy or make a collection.
    template <class P>
    P& field() const noexcept {
        return m_fields;
    }

    template <class P>
    bool has() const {
        return field<P>().has(*this);
    }

    template <class P>
    void basicAssign(typename P::Type const& value) {
        field<P>().basicSet(*this, value);
    }

    template <class P, class Child>
    Child createInto(BuilderWrapperOf<Child> builder, boost::uuids::uuid const& uuid) {
        return Child::uncheckedCast(ReflectedElement::createInto(P::index, *builder, uuid));
    }

    static constexpr PropertyTable describeProperties() {
        std::span<PropertyAccess const* const> const own = Accesses<typename Own::All>::all;
        return {&Base::table, own, own.last(Own::All::indexedCount), Base::nextIndex};
    }

private:
    /// How a `PropertyAccess` gets from an element to the storage of property `P`.
    template <class P>
    struct FieldOf {
        static P& of(Element const& owner) noexcept { return static_cast<ElementLevel const&>(owner).m_fields; }
    };

    template <class P>
    static constexpr typename P::template Access<FieldOf<P>> accessTo{};

    template <class List>
    struct Accesses;

    template <class... P>
    struct Accesses<PropertyList<P...>> {
        static constexpr std::array<PropertyAccess const*, sizeof...(P)> all{&accessTo<P>...};
    };

    [[no_unique_address]] mutable typename Own::All m_fields;
};

}  // namespace zorvgui::internal::form::model
