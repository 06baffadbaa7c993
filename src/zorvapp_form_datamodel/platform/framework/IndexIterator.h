#pragma once

#include <compare>
#include <cstddef>
#include <iterator>

namespace kz::zero {

/// A position in a sequence, held as an index: it cannot dangle when the sequence grows or shrinks, and the sequence's
/// own `operator[]` tests it at each read. It steps both ways and by any distance, and says so to the standard library.
///
/// One never taken stands on `Sequence::none()`, an empty sequence that no collection has, so that reading it is
/// refused as reading past an end is, at no cost to a walk's step. `Sequence` befriends it where `none()` or
/// `operator[]` is not public.
template <class Sequence, class Item>
class IndexIterator {
public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using reference = Item const&;
    using pointer = Item const*;

    IndexIterator() noexcept(noexcept(Sequence::none())) : m_sequence(&Sequence::none()) {}
    IndexIterator(Sequence const& sequence, std::size_t index) noexcept : m_sequence(&sequence), m_index(index) {}

    /// The index within `sequence`; beyond any end when this is a position of another sequence, or never taken.
    std::size_t indexIn(Sequence const& sequence) const noexcept { return m_sequence == &sequence ? m_index : -1; }

    reference operator*() const { return (*m_sequence)[m_index]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type steps) const { return *(*this + steps); }

    IndexIterator& operator++() noexcept {
        ++m_index;
        return *this;
    }
    IndexIterator operator++(int) noexcept {
        IndexIterator const was = *this;
        ++m_index;
        return was;
    }
    IndexIterator& operator--() noexcept {
        --m_index;
        return *this;
    }
    IndexIterator operator--(int) noexcept {
        IndexIterator const was = *this;
        --m_index;
        return was;
    }
    IndexIterator& operator+=(difference_type steps) noexcept {
        m_index += static_cast<std::size_t>(steps);  // a step back from 0 wraps round, beyond any end
        return *this;
    }
    IndexIterator& operator-=(difference_type steps) noexcept {
        m_index -= static_cast<std::size_t>(steps);
        return *this;
    }

    friend IndexIterator operator+(IndexIterator position, difference_type steps) noexcept { return position += steps; }
    friend IndexIterator operator+(difference_type steps, IndexIterator position) noexcept { return position += steps; }
    friend IndexIterator operator-(IndexIterator position, difference_type steps) noexcept { return position -= steps; }
    friend difference_type operator-(IndexIterator const& a, IndexIterator const& b) noexcept {
        return static_cast<difference_type>(a.m_index - b.m_index);
    }

    /// Only the indices count, as for positions of one sequence.
    friend bool operator==(IndexIterator const& a, IndexIterator const& b) noexcept { return a.m_index == b.m_index; }
    friend std::strong_ordering operator<=>(IndexIterator const& a, IndexIterator const& b) noexcept {
        return a.m_index <=> b.m_index;
    }

private:
    Sequence const* m_sequence;
    std::size_t m_index = 0;
};

}  // namespace kz::zero
