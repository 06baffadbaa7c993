#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include <boost/intrusive/list.hpp>

namespace kz::zero {

/// A vector that can remember earlier contents for the price of what changed.
///
/// A `Record` knows how long a prefix is still untouched, and holds only the items that stood behind it. So appending
/// costs a record nothing, and taking the last item costs it one copy, however long the vector is.
template <class T>
class RecordedVector {
public:
    /// The contents of a vector at the moment when the record was made. Any number may follow one vector.
    class Record : public boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>> {
    public:
        explicit Record(RecordedVector& vector) noexcept : m_live(vector.m_items), m_intact(m_live.size()) {
            vector.m_records.push_back(*this);
        }
        Record(Record const&) = delete;

        std::size_t size() const noexcept { return m_intact + m_reversedTail.size(); }
        T const& front() const noexcept { return m_intact ? m_live.front() : m_reversedTail.back(); }

        std::vector<T> contents() const {
            std::vector<T> items(m_live.begin(), at(m_live, m_intact));
            items.insert(items.end(), m_reversedTail.rbegin(), m_reversedTail.rend());
            return items;
        }

        /// Allocates nothing, since the vector has never given up capacity. Older records need not be told: they have
        /// seen every edit that this one has, so they hold all that is overwritten here.
        void restore() noexcept {
            m_live.erase(at(m_live, m_intact), m_live.end());
            std::move(m_reversedTail.rbegin(), m_reversedTail.rend(), std::back_inserter(m_live));
            m_reversedTail.clear();
            m_intact = m_live.size();
        }

    private:
        friend RecordedVector;

        void keepFrom(std::size_t position) {
            for (; m_intact > position; --m_intact) m_reversedTail.push_back(m_live[m_intact - 1]);
        }

        std::vector<T>& m_live;
        std::size_t m_intact;
        std::vector<T> m_reversedTail;
    };

    std::vector<T> const& items() const noexcept { return m_items; }

    /// The one way to change the items. The caller leaves those before `position` alone and gives up no capacity.
    std::vector<T>& editFrom(std::size_t position) {
        for (Record& record : m_records) record.keepFrom(position);
        return m_items;
    }

    void insert(std::size_t position, T item) { editFrom(position).insert(at(m_items, position), std::move(item)); }

    void erase(std::size_t first, std::size_t last) { editFrom(first).erase(at(m_items, first), at(m_items, last)); }

    void replaceAll(std::vector<T> items) {
        items.reserve(m_items.capacity());
        editFrom(0).swap(items);
    }

    void reserve(std::size_t capacity) { m_items.reserve(capacity); }

private:
    /// Positions are sizes; iterators step by differences.
    static auto at(std::vector<T>& items, std::size_t position) noexcept {
        return items.begin() + static_cast<std::ptrdiff_t>(position);
    }

    std::vector<T> m_items;
    boost::intrusive::list<Record, boost::intrusive::constant_time_size<false>> m_records;
};

}  // namespace kz::zero
