#pragma once

#include <compare>
#include <iterator>
#include <type_traits>
#include <utility>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"

namespace kz::zero {

/// A position of a typed collection: the untyped `Position` of its core, read as a handle by `Read`.
///
/// It steps as its core's position does and says so to the standard library: random access over a list's position, and
/// forward over any other. A read gives a handle by value rather than a reference to one, and a constant one: a write
/// through the position would change that copy and leave the collection as it was, so it does not compile, and the
/// algorithms that write through their positions refuse these as they refuse a list of values. The legacy category
/// names the same kind of step all the same, as the standard's own `vector<bool>` does for its constant positions,
/// since what that category asks of a reference holds for the handle: equal positions read the same member, and what a
/// read gave stays good after the position has moved on or gone.
template <class Position, class Read>
class TypedPosition {
    static constexpr bool randomAccess = std::random_access_iterator<Position>;

public:
    using iterator_concept =
        std::conditional_t<randomAccess, std::random_access_iterator_tag, std::forward_iterator_tag>;
    using iterator_category = iterator_concept;
    using value_type = std::invoke_result_t<Read, std::iter_reference_t<Position>>;
    using difference_type = std::ptrdiff_t;
    using reference = value_type const;

    /// What `->` gives: the handle that a read gives, held for as long as the expression lasts.
    class pointer {
    public:
        value_type const* operator->() const noexcept { return &m_handle; }

    private:
        friend TypedPosition;
        explicit pointer(value_type handle) noexcept : m_handle(std::move(handle)) {}
        value_type m_handle;
    };

    TypedPosition() = default;
    explicit TypedPosition(Position position) noexcept : m_position(std::move(position)) {}

    Position const& base() const noexcept { return m_position; }

    reference operator*() const { return Read{}(*m_position); }
    pointer operator->() const { return pointer(**this); }

    TypedPosition& operator++() {
        ++m_position;
        return *this;
    }
    TypedPosition operator++(int) {
        TypedPosition const was = *this;
        ++m_position;
        return was;
    }
    friend bool operator==(TypedPosition const& a, TypedPosition const& b) { return a.m_position == b.m_position; }

    // Where the core's position steps by any distance.
    reference operator[](difference_type steps) const requires randomAccess { return Read{}(m_position[steps]); }
    TypedPosition& operator--() requires randomAccess {
        --m_position;
        return *this;
    }
    TypedPosition operator--(int) requires randomAccess {
        TypedPosition const was = *this;
        --m_position;
        return was;
    }
    TypedPosition& operator+=(difference_type steps) requires randomAccess {
        m_position += steps;
        return *this;
    }
    TypedPosition& operator-=(difference_type steps) requires randomAccess {
        m_position -= steps;
        return *this;
    }
    friend TypedPosition operator+(TypedPosition position, difference_type steps) requires randomAccess {
        return position += steps;
    }
    friend TypedPosition operator+(difference_type steps, TypedPosition position) requires randomAccess {
        return position += steps;
    }
    friend TypedPosition operator-(TypedPosition position, difference_type steps) requires randomAccess {
        return position -= steps;
    }
    friend difference_type operator-(TypedPosition const& a, TypedPosition const& b) requires randomAccess {
        return a.m_position - b.m_position;
    }
    friend auto operator<=>(TypedPosition const& a, TypedPosition const& b) requires randomAccess {
        return a.m_position <=> b.m_position;
    }

private:
    Position m_position;
};

/// The typed face that every element collection has: its members as handles of class `T`, over an untyped `Core`.
///
/// A handle that tests false is passed over silently. Iterators yield handles by value, so what they give stays good
/// whatever then happens to the collection.
template <class T, class Core>
class TypedReferenceCollection : public Core {
    struct AsHandle {
        T operator()(auto const& entry) const noexcept { return T::uncheckedCast(Core::memberOf(entry)); }
    };

public:
    using value_type = T;
    using iterator = TypedPosition<typename Core::Position, AsHandle>;
    using const_iterator = iterator;

    iterator begin() const { return iterator(this->firstPosition()); }
    iterator end() const { return iterator(this->endPosition()); }

    /// The element leaves whatever owned it before, if this collection contains its members.
    void add(T const& element) { this->addElement(element); }
    /// The element is released, not destroyed.
    void remove(T const& element) { this->removeElement(element); }
    /// A proxy is contained by a sequence that holds it or the element that it stands for, and by a view that lists it;
    /// a set or map keeps its proxies apart from its members.
    bool contains(T const& element) const { return this->containsElement(element); }

protected:
    template <class... Settings>
    explicit TypedReferenceCollection(typename Core::Place const& place, Settings&&... settings)
        : Core(place, T::metaClass(), std::forward<Settings>(settings)...) {}
};

/// The face of a collection that has no positions, and so keeps its proxies apart from its members.
template <class T, class Core>
class TypedReferenceCollectionWithProxies : public TypedReferenceCollection<T, Core> {
public:
    using typename TypedReferenceCollection<T, Core>::iterator;

    /// The position of that very element, or the end.
    iterator find(T const& element) const { return iterator(this->positionOf(this->findElement(element))); }

    /// The position after the erased member.
    iterator erase(iterator position) { return iterator(this->eraseAt(position.base())); }
    void erase(iterator first, iterator last) { this->eraseRange(first.base(), last.base()); }

    /// Both pass over an element that is no proxy.
    void addProxy(T const& proxy) { Core::addProxy(proxy); }
    void removeProxy(T const& proxy) { Core::removeProxy(proxy); }

protected:
    using TypedReferenceCollection<T, Core>::TypedReferenceCollection;
};

}  // namespace kz::zero
