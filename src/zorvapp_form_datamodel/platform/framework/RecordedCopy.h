#pragma once

#include <utility>

namespace kz::zero {

/// The counterpart of `RecordedVector` for containers without positions: a record is a full copy.
template <class Container>
class RecordedCopy {
public:
    class Record {
    public:
        explicit Record(RecordedCopy& store) : m_live(store.m_items), m_copy(m_live) {}

        std::size_t size() const noexcept { return m_copy.size(); }
        Container const& contents() const noexcept { return m_copy; }
        void restore() noexcept { std::swap(m_live, m_copy); }

    private:
        Container& m_live;
        Container m_copy;
    };

    Container const& items() const noexcept { return m_items; }
    Container& edit() noexcept { return m_items; }
    void replaceAll(Container items) noexcept { std::swap(m_items, items); }

private:
    Container m_items;
};

}  // namespace kz::zero
