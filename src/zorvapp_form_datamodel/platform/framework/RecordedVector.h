#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/SharedLog.h"

namespace kz::zero {

/// A vector that can remember earlier contents for the price of what changed.
///
/// While a `Record` lives, the vector keeps a log of its edits: where each insertion went, and the items that each
/// erasure or replacement took away. So an edit costs the record what it costs the vector, wherever it falls, and an
/// append costs it nothing once it follows another. The records of one vector share its log, each from its own mark.
template <class T>
class RecordedVector {
    using Items = std::vector<T>;
    using Difference = typename Items::difference_type;

    enum class Kind : unsigned char {
        Inserted,  ///< `count` items came at `position`
        Erased,    ///< `count` items left from `position`; the pool keeps them
        Replaced,  ///< the item at `position` was replaced; the pool keeps it
        Cut,       ///< anything may have happened from `position` on; the pool keeps the `count` items that stood there
    };

    struct Entry {
        Kind kind;
        std::size_t position;
        std::size_t count;

        /// How many items of the pool belong to it.
        std::size_t pooled() const noexcept { return kind == Kind::Inserted ? 0 : count; }
    };

    /// What an undo tells where nobody needs to hear of the items.
    struct Untallied {
        void operator()(T const&, bool) const noexcept {}
    };

public:
    /// The contents of a vector at the moment when the record was made. Any number may follow one vector.
    class Record : public RecordHook {
    public:
        explicit Record(RecordedVector& vector)
            : m_vector(vector),
              m_size(vector.m_items.size()),
              m_mark(vector.m_log.join(*this).entries.size()),
              m_poolMark(vector.m_log->pool.size()) {}
        Record(Record const&) = delete;
        Record& operator=(Record const&) = delete;

        /// One that outlives its vector does nothing.
        ~Record() {
            if (this->is_linked()) m_vector.m_log.leave(*this);
        }

        std::size_t size() const noexcept { return m_size; }
        /// Only for a record of a vector that was not empty.
        T const& front() const noexcept { return m_vector.itemAt(0, m_mark, m_poolMark); }

        Items contents() const {
            Items items = m_vector.m_items;
            m_vector.m_log->template undo<false>(items, m_mark);
            return items;
        }

        /// Allocates nothing, since the vector has never given up capacity. Older records need not be told: their part
        /// of the log stays. Newer ones, whose part is undone too, then see the vector as it is. `tally(item, back)`
        /// hears of each item that the undo takes out, and with `back` true of each that it puts back, so that what is
        /// kept about the items can follow them; it must not throw.
        template <class Tally = Untallied>
        void restore(Tally const& tally = {}) noexcept {
            Log& log = *m_vector.m_log;
            log.template undo<true>(m_vector.m_items, m_mark, tally);
            ++m_vector.m_generation;
            for (Record& record : log.records) {
                record.m_mark = std::min(record.m_mark, m_mark);
                record.m_poolMark = std::min(record.m_poolMark, m_poolMark);
            }
        }

    private:
        friend RecordedVector;

        RecordedVector& m_vector;
        std::size_t m_size;
        std::size_t m_mark;      ///< the first entry of the log that came after this record
        std::size_t m_poolMark;  ///< and the first item of the pool
    };

    RecordedVector() = default;
    RecordedVector(RecordedVector const&) = delete;
    RecordedVector& operator=(RecordedVector const&) = delete;

    Items const& items() const noexcept { return m_items; }

    /// Grows with every edit and every undo, so that where it has not grown since a look at the items, each of them
    /// stands where it stood.
    std::size_t generation() const noexcept { return m_generation; }

    /// A way to change the items in any way that a record has no entry for. The caller leaves those before `position`
    /// alone and gives up no capacity. Each of these calls copies what stands from `position` on, so prefer the others.
    Items& editFrom(std::size_t position) {
        ++m_generation;
        if (Log* const log = recordingLog(); log && !log->covers(position)) {
            std::size_t const count = m_items.size() - position;
            log->makeRoom(count);
            log->pool.insert(log->pool.end(), at(position), m_items.end());
            log->entries.push_back({Kind::Cut, position, count});
        }
        return m_items;
    }

    void insert(std::size_t position, T item) {
        ++m_generation;
        Log* const log = recordingLog();
        if (!log || log->covers(position)) return void(m_items.insert(at(position), std::move(item)));
        log->makeRoom(0);
        m_items.insert(at(position), std::move(item));
        Entry* const last = log->entries.size() > log->newestMark() ? &log->entries.back() : nullptr;
        // Items inserted side by side come out as one block.
        if (last && last->kind == Kind::Inserted && position >= last->position &&
            position <= last->position + last->count)
            ++last->count;
        else
            log->entries.push_back({Kind::Inserted, position, 1});
    }

    void erase(std::size_t first, std::size_t last) {
        ++m_generation;
        if (Log* const log = recordingLog(); log && !log->covers(first)) {
            log->makeRoom(last - first);
            std::move(at(first), at(last), std::back_inserter(log->pool));
            Entry* const previous = log->entries.size() > log->newestMark() ? &log->entries.back() : nullptr;
            // Items erased one after another from the same place come back as one block, after the first in the pool.
            if (previous && previous->kind == Kind::Erased && previous->position == first)
                previous->count += last - first;
            else
                log->entries.push_back({Kind::Erased, first, last - first});
        }
        m_items.erase(at(first), at(last));
    }

    void replace(std::size_t position, T item) {
        ++m_generation;
        if (Log* const log = recordingLog(); log && !log->covers(position)) {
            log->makeRoom(1);
            log->pool.push_back(std::move(m_items[position]));
            log->entries.push_back({Kind::Replaced, position, 1});
        }
        m_items[position] = std::move(item);
    }

    void replaceAll(Items items) {
        items.reserve(m_items.capacity());
        editFrom(0).swap(items);
    }

    void reserve(std::size_t capacity) { m_items.reserve(capacity); }

private:
    struct Log {
        /// The mark of the newest record: entries before it belong to older records and stay as they are.
        std::size_t newestMark() const noexcept { return records.back().m_mark; }

        /// True when the newest record's part of the log ends with a cut at or before `position`: undoing that cut
        /// puts back all that stands from there, so an edit behind it needs no entry.
        bool covers(std::size_t position) const noexcept {
            return entries.size() > newestMark() && entries.back().kind == Kind::Cut &&
                   entries.back().position <= position;
        }

        /// Makes room for one more entry and `items` more items of the pool.
        void makeRoom(std::size_t items) {
            makeRoomFor(entries, 1);
            makeRoomFor(pool, items);
        }

        /// Takes `items` back to the moment of the entry `mark`. The live items are `moved` the pool's items, and so
        /// need no allocation; a copy is given copies, and the log stays.
        template <bool moved, class Tally = Untallied>
        void undo(Items& items, std::size_t mark, Tally const& tally = {}) {
            auto const in = [](Items& vector, std::size_t position) {
                return vector.begin() + static_cast<Difference>(position);
            };
            auto const handOver = [](auto iterator) {
                if constexpr (moved)
                    return std::make_move_iterator(iterator);
                else
                    return iterator;
            };
            auto const tallyAll = [&](auto first, auto last, bool back) {
                std::for_each(first, last, [&](T const& item) { tally(item, back); });
            };
            std::size_t poolEnd = pool.size();
            for (std::size_t index = entries.size(); index > mark; --index) {
                Entry const& entry = entries[index - 1];
                std::size_t const from = entry.kind == Kind::Cut ? items.size() : entry.position + entry.count;
                if (entry.kind != Kind::Erased) tallyAll(in(items, entry.position), in(items, from), false);
                tallyAll(in(pool, poolEnd - entry.pooled()), in(pool, poolEnd), true);
                auto const kept = handOver(in(pool, poolEnd - entry.pooled()));
                auto const keptEnd = handOver(in(pool, poolEnd));
                switch (entry.kind) {
                    case Kind::Inserted:
                        items.erase(in(items, entry.position), in(items, entry.position + entry.count));
                        break;
                    case Kind::Erased: items.insert(in(items, entry.position), kept, keptEnd); break;
                    case Kind::Replaced: items[entry.position] = *kept; break;
                    case Kind::Cut:
                        items.erase(in(items, entry.position), items.end());
                        items.insert(items.end(), kept, keptEnd);
                        break;
                }
                poolEnd -= entry.pooled();
            }
            if constexpr (moved) {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(mark), entries.end());
                pool.erase(in(pool, poolEnd), pool.end());
            }
        }

        RecordList<Record> records;
        std::vector<Entry> entries;
        Items pool;
    };

    typename Items::iterator at(std::size_t position) noexcept {
        return m_items.begin() + static_cast<Difference>(position);
    }

    Log* recordingLog() const noexcept { return m_log.get(); }

    /// The item that stood at `position` at the moment of the marks, followed through the log.
    T const& itemAt(std::size_t position, std::size_t mark, std::size_t poolMark) const noexcept {
        std::size_t pooled = poolMark;
        for (std::size_t index = mark; index < m_log->entries.size(); ++index) {
            Entry const& entry = m_log->entries[index];
            if (position >= entry.position) {
                if (entry.kind == Kind::Inserted) {
                    position += entry.count;
                } else if (entry.kind == Kind::Erased && position >= entry.position + entry.count) {
                    position -= entry.count;
                } else if (entry.kind != Kind::Replaced || position == entry.position) {
                    return m_log->pool[pooled + position - entry.position];
                }
            }
            pooled += entry.pooled();
        }
        return m_items[position];
    }

    Items m_items;
    SharedLog<Log> m_log;
    std::size_t m_generation = 0;
};

}  // namespace kz::zero
