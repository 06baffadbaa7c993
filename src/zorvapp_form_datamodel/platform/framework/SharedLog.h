#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include <boost/intrusive/list.hpp>

namespace kz::zero {

/// What a record of a recorded container derives from: its place in the list of the container's records, which it
/// leaves by itself when the list goes first.
using RecordHook = boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>>;

/// The records of one container, oldest first.
template <class Record>
using RecordList = boost::intrusive::list<Record, boost::intrusive::constant_time_size<false>>;

/// The log of edits that all the records of one container share, each from its own mark. The first record makes it and
/// the last takes it along, so that a container keeps nothing of its edits once no record can ask for them. `Log` lists
/// the records in a `RecordList` named `records`.
template <class Log>
class SharedLog {
public:
    /// Null while no record lives: then an edit needs no entry.
    Log* get() const noexcept { return m_log.get(); }
    Log* operator->() const noexcept { return m_log.get(); }
    Log& operator*() const noexcept { return *m_log; }

    /// Lists a new record as the newest, and makes the log for the first.
    template <class Record>
    Log& join(Record& record) {
        if (!m_log) m_log = std::make_unique<Log>();
        m_log->records.push_back(record);
        return *m_log;
    }

    /// Takes a listed record off the list, and the log along with the last one.
    template <class Record>
    void leave(Record& record) noexcept {
        record.unlink();
        if (m_log->records.empty()) m_log.reset();
    }

private:
    std::unique_ptr<Log> m_log;
};

/// Makes room in a vector of a log for `more` items, so that an edit cannot fail after its entry has been written, nor
/// leave an entry without its edit.
template <class Vector>
void makeRoomFor(Vector& vector, std::size_t more) {
    if (vector.capacity() - vector.size() < more) vector.reserve(std::max(vector.size() + more, 2 * vector.capacity()));
}

}  // namespace kz::zero
