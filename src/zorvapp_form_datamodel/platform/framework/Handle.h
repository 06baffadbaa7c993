#pragma once

#include <concepts>
#include <type_traits>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "zorvapp_form_datamodel/platform/framework/ElementImpl.h"

namespace kz::zero {

namespace meta {
class Class;
}

/// One counted pointer to an element: the part that all handles share.
///
/// A handle keeps the element's object alive, not its place in the model. One that outlives its element, or the whole
/// model, tests false and stays safe to read, copy and drop.
class ElementPointer {
public:
    /// True when there is an element and it is still valid.
    explicit operator bool() const noexcept { return m_element && m_element->isValid(); }

    /// True when there is no element, valid or not.
    bool isEmpty() const noexcept { return !m_element; }

    /// True when there is an element, valid or not, and its class is `metaClass` or a subclass.
    bool isInstanceOf(meta::Class const& metaClass) const;

    /// For code that keeps the raw pointer: take and give back a reference by hand.
    void addRef() const noexcept {
        if (m_element) m_element->addRef();
    }
    void removeRef() const noexcept {
        if (m_element) m_element->removeRef();
    }

    /// Handles are equal when they hold the same element object.
    friend bool operator==(ElementPointer const& a, ElementPointer const& b) noexcept {
        return a.m_element == b.m_element;
    }

    std::size_t hash() const noexcept {
        return m_element ? services::hashers::KZ0Hasher<boost::uuids::uuid>()(m_element->getUuid()) : 0;
    }

protected:
    // Protected, so that no assignment through this base can put an element into a handle of another class.
    ElementPointer() = default;
    ElementPointer(ElementPointer const&) = default;
    ElementPointer(ElementPointer&&) = default;
    ElementPointer& operator=(ElementPointer const&) = default;
    ElementPointer& operator=(ElementPointer&&) = default;
    ~ElementPointer() = default;

    boost::intrusive_ptr<ElementImpl> m_element;
};

template <class T>
concept ElementHandle = std::derived_from<T, ElementPointer>;

/// Holds when the class of handle `Sub` is that of handle `Super` or a subclass of it.
template <class Sub, class Super>
constexpr bool isSubclass = std::is_same_v<Sub, Super> || isSubclass<typename Sub::Superclass, Super>;
template <class Super>
inline constexpr bool isSubclass<void, Super> = false;

/// The base of handle class `X`, whose element is an `X::Impl` and whose superclass has the handle `Super`.
///
/// Handles do not derive from each other, they convert: implicitly upwards, and by `cast` downwards.
template <class X, class Super>
class Handle : public ElementPointer {
public:
    using Superclass = Super;

    Handle() = default;

    /// Takes a reference to an element of this class or a subclass.
    template <class Element>
    explicit Handle(Element* element) noexcept {
        typename X::Impl const* const ofThisClass = element;
        m_element = const_cast<typename X::Impl*>(ofThisClass);
    }

    template <class Y, class Base, std::enable_if_t<isSubclass<Base, X>, int> = 0>
    Handle(Handle<Y, Base> const& ofSubclass) noexcept : ElementPointer(ofSubclass) {}

    template <class Y, class Base, std::enable_if_t<isSubclass<Base, X>, int> = 0>
    Handle(Handle<Y, Base>&& ofSubclass) noexcept : ElementPointer(std::move(ofSubclass)) {}

    /// The same element as an `X`; an empty handle when it is of another class.
    static X cast(ElementPointer const& other) {
        return other.isInstanceOf(X::metaClass()) ? uncheckedCast(other) : X();
    }

    /// For callers that have tested the class already.
    static X uncheckedCast(ElementPointer const& other) noexcept {
        X handle;
        handle.Handle::ElementPointer::operator=(other);
        return handle;
    }

    auto* get() const noexcept { return static_cast<typename X::Impl*>(m_element.get()); }
    auto* operator->() const noexcept { return get(); }
    auto& operator*() const noexcept { return *get(); }
};

/// The handle of any element.
class ModelElement : public Handle<ModelElement, void> {
public:
    class Impl;
    class Builder;
    class Constrainables;

    /// Says how a collection belongs to its owner.
    enum class CollectionPrivateTag {
        Member,    ///< it is the owner's own value of the property
        Attached,  ///< somebody else made it for the owner, and keeps it
    };

    using Handle::Handle;

    static meta::Class const& metaClass();
};

}  // namespace kz::zero

template <kz::zero::ElementHandle H>
struct std::hash<H> {
    std::size_t operator()(H const& handle) const noexcept { return handle.hash(); }
};
