#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "zorvapp_form_datamodel/platform/framework/SharedLog.h"

namespace kz::zero {

/// The counterpart of `RecordedVector` for a standard set or map, ordered or hashed: while a `Record` lives, the table
/// keeps a log of which items came and, as the very nodes, those that went. So an edit costs a record what it costs the
/// table, and an undo, which puts the nodes back, allocates nothing.
///
/// An undo takes out the items that came, the newest first, and puts back those that went, the last to go first, each
/// through the container's own erase and insert. An ordered container is then as it was. A hashed one holds the same
/// items and keeps the buckets that it has grown meanwhile, so its order is the one that those steps give it: the same
/// for equal hashes and the same steps, but not always the order that it had. A hashed container never gives buckets
/// back on its own, so it has room for all that it had held and puts each node back without allocating.
template <class Container>
class RecordedTable {
public:
    using value_type = typename Container::value_type;
    using key_type = typename Container::key_type;
    using const_iterator = typename Container::const_iterator;

private:
    using Node = typename Container::node_type;

    struct Entry {
        value_type const* inserted;  ///< null for a node that went
        Node erased;
    };

public:
    /// The contents of a table at the moment when the record was made. Any number may follow one table.
    class Record : public RecordHook {
    public:
        explicit Record(RecordedTable& table)
            : m_table(table), m_size(table.m_items.size()), m_mark(table.m_log.join(*this).entries.size()) {}
        Record(Record const&) = delete;
        Record& operator=(Record const&) = delete;

        /// One that outlives its table does nothing.
        ~Record() {
            if (this->is_linked()) m_table.m_log.leave(*this);
        }

        std::size_t size() const noexcept { return m_size; }

        Container contents() const {
            Container items = m_table.m_items;
            auto const& entries = m_table.m_log->entries;
            for (std::size_t index = entries.size(); index > m_mark; --index) {
                Entry const& entry = entries[index - 1];
                if (entry.inserted)
                    items.erase(keyOf(*entry.inserted));
                else
                    items.insert(valueOf(entry.erased));
            }
            return items;
        }

        /// True when the table held `item` at the moment of the record; only for an item that it holds now.
        bool heldBefore(value_type const& item) const noexcept {
            auto const& entries = m_table.m_log->entries;
            for (std::size_t index = m_mark; index < entries.size(); ++index) {
                Entry const& entry = entries[index];
                if (entry.inserted && keyOf(*entry.inserted) == keyOf(item)) return false;
                if (!entry.inserted && keyOf(entry.erased) == keyOf(item)) return isSame(entry.erased, item);
            }
            return true;
        }

        /// Puts the nodes back, so it allocates nothing. Older records need not be told: their part of the log stays.
        /// Newer ones, whose part is undone too, then see the table as it is.
        void restore() noexcept {
            Log& log = *m_table.m_log;
            Container& items = m_table.m_items;
            for (std::size_t index = log.entries.size(); index > m_mark; --index) {
                Entry& entry = log.entries[index - 1];
                if (entry.inserted)
                    items.erase(items.find(keyOf(*entry.inserted)));
                else
                    items.insert(std::move(entry.erased));
            }
            log.entries.erase(log.entries.begin() + static_cast<std::ptrdiff_t>(m_mark), log.entries.end());
            for (Record& record : log.records) record.m_mark = std::min(record.m_mark, m_mark);
            ++m_table.m_generation;
        }

    private:
        friend RecordedTable;

        RecordedTable& m_table;
        std::size_t m_size;
        std::size_t m_mark;  ///< the first entry of the log that came after this record
    };

    RecordedTable() = default;
    RecordedTable(RecordedTable const&) = delete;
    RecordedTable& operator=(RecordedTable const&) = delete;

    Container const& items() const noexcept { return m_items; }

    /// Grows whenever a position in the table may stop being good: when an item leaves, and when a hashed table spreads
    /// its items over more buckets. A position taken since the last growth is good until the next, the end always.
    std::size_t generation() const noexcept { return m_generation; }

    std::pair<const_iterator, bool> insert(value_type const& item) {
        return record([&] { return m_items.insert(item); });
    }

    /// For a map: files the item made of `made` under the key, unless another is filed there.
    template <class... Made>
    std::pair<const_iterator, bool> tryEmplace(key_type key, Made&&... made) {
        return record([&] { return m_items.try_emplace(std::move(key), std::forward<Made>(made)...); });
    }

    /// The position after the erased item.
    const_iterator erase(const_iterator position) {
        Log* const log = recordingLog();
        if (log) log->makeRoom();
        ++m_generation;
        if (!log) return m_items.erase(position);
        const_iterator const next = std::next(position);
        log->entries.push_back({nullptr, m_items.extract(position)});
        return next;
    }

    const_iterator erase(const_iterator first, const_iterator last) {
        if (recordingLog()) {
            while (first != last) first = erase(first);
            return last;
        }
        ++m_generation;
        return m_items.erase(first, last);
    }

    /// The number of items erased, 0 or 1.
    std::size_t erase(key_type const& key) {
        const_iterator const found = m_items.find(key);
        if (found == m_items.end()) return 0;
        erase(found);
        return 1;
    }

    void clear() { erase(m_items.begin(), m_items.end()); }

    /// The table becomes `items`, in their order. While a record lives, a hashed table keeps at least the buckets that
    /// it has, which the undo needs, so `items` are then ordered for that many.
    void replaceAll(Container items) {
        Log* const log = recordingLog();
        if (log) makeRoomFor(log->entries, m_items.size() + items.size());
        ++m_generation;
        if (!log) return std::swap(m_items, items);
        if constexpr (isHashed)
            if (items.bucket_count() < m_items.bucket_count()) items.rehash(m_items.bucket_count());
        clear();
        std::swap(m_items, items);
        for (value_type const& item : m_items) log->entries.push_back({&item, {}});
    }

private:
    struct Log {
        void makeRoom() { makeRoomFor(entries, 1); }

        RecordList<Record> records;
        std::vector<Entry> entries;
    };

    static constexpr bool isMap = requires { typename Container::mapped_type; };
    static constexpr bool isHashed = requires { typename Container::hasher; };

    static key_type const& keyOf(value_type const& item) noexcept {
        if constexpr (isMap)
            return item.first;
        else
            return item;
    }
    static key_type const& keyOf(Node const& node) noexcept {
        if constexpr (isMap)
            return node.key();
        else
            return node.value();
    }
    static bool isSame(Node const& node, value_type const& item) noexcept {
        if constexpr (isMap)
            return node.key() == item.first && node.mapped() == item.second;
        else
            return node.value() == item;
    }
    static value_type valueOf(Node const& node) {
        if constexpr (isMap)
            return {node.key(), node.mapped()};
        else
            return node.value();
    }

    /// Runs an insertion, and logs the item that it places.
    template <class Insertion>
    std::pair<const_iterator, bool> record(Insertion insertion) {
        Log* const log = recordingLog();
        if (log) log->makeRoom();
        std::size_t const buckets = bucketCount();
        auto const result = insertion();
        if (bucketCount() != buckets) ++m_generation;
        if (log && result.second) log->entries.push_back({&*result.first, {}});
        return result;
    }

    Log* recordingLog() const noexcept { return m_log.get(); }

    std::size_t bucketCount() const noexcept {
        if constexpr (isHashed)
            return m_items.bucket_count();
        else
            return 0;
    }

    Container m_items;
    SharedLog<Log> m_log;
    std::size_t m_generation = 0;
};

}  // namespace kz::zero
