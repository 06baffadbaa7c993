#pragma once

#include <cstddef>

#include <boost/iterator/iterator_facade.hpp>

namespace kz::zero {

/// A position in a sequence, held as an index: it cannot dangle when the sequence grows or shrinks, and the sequence's
/// own `operator[]` tests it at each read.
template <class Sequence, class Item>
class IndexIterator
    : public boost::iterator_facade<IndexIterator<Sequence, Item>, Item const, std::random_access_iterator_tag> {
public:
    IndexIterator() = default;
    IndexIterator(Sequence const& sequence, std::size_t index) noexcept : m_sequence(&sequence), m_index(index) {}

    /// The index within `sequence`; beyond any end when this is a position of another sequence.
    std::size_t indexIn(Sequence const& sequence) const noexcept { return m_sequence == &sequence ? m_index : -1; }

private:
    friend boost::iterator_core_access;

    Item const& dereference() const { return (*m_sequence)[m_index]; }
    bool equal(IndexIterator const& other) const noexcept { return m_index == other.m_index; }
    void increment() noexcept { ++m_index; }
    void decrement() noexcept { --m_index; }
    void advance(std::ptrdiff_t steps) noexcept { m_index += steps; }
    std::ptrdiff_t distance_to(IndexIterator const& other) const noexcept { return other.m_index - m_index; }

    Sequence const* m_sequence = nullptr;
    std::size_t m_index = 0;
};

}  // namespace kz::zero
