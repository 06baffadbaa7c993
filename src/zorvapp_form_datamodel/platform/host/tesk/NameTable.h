#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <utility>

#include "zorvapp_form_datamodel/platform/host/tesk/COSInterned.h"

namespace tesk {

/// Owns everything that was ever registered, at a fixed address, and finds the newest entry of each name. An entry that
/// is withdrawn stays where it is, as objects and other entries made meanwhile may still name it.
template <class Entry, class Name = COSInterned>
class NameTable {
public:
    /// The table of the host's packages or of its classes. Never destroyed: scripting objects in static storage need
    /// their classes while the process exits. Only declared here: the library defines it once for each, so that a
    /// program reaches the very table that the library fills, whichever compiler built either.
    static NameTable& instance();

    template <class Info>
    Entry& add(Name const& name, Info info) {
        auto& [key, entry] = m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(name),
                                                    std::forward_as_tuple(name, std::move(info)));
        try {
            m_newest[key] = &entry;
        } catch (...) {
            m_entries.pop_back();
            throw;
        }
        return entry;
    }

    Entry* find(Name const& name) const {
        auto const found = m_newest.find(name);
        return found != m_newest.end() ? found->second : nullptr;
    }

    /// How many entries are registered: those added and not withdrawn.
    std::size_t size() const noexcept { return m_entries.size(); }

    /// The registered entries, oldest first.
    template <class Visit>
    void forEach(Visit visit) const {
        for (auto const& [name, entry] : m_entries) visit(entry);
    }

    /// Withdraws the entries added since there were `size`, newest first, and gives each of their names the entry that
    /// it had before. Allocates nothing, so that a registration that ran out of memory can be taken back whole.
    void withdrawSince(std::size_t size) noexcept {
        while (m_entries.size() > size) {
            auto const last = std::prev(m_entries.end());
            auto const newest = m_newest.find(last->first);
            if (newest != m_newest.end() && newest->second == &last->second) {
                auto const earlier = std::find_if(std::next(m_entries.rbegin()), m_entries.rend(),
                                                  [&](auto const& other) { return other.first == last->first; });
                if (earlier != m_entries.rend())
                    newest->second = &earlier->second;
                else
                    m_newest.erase(newest);
            }
            m_withdrawn.splice(m_withdrawn.end(), m_entries, last);
        }
    }

private:
    std::list<std::pair<Name, Entry>> m_entries;
    std::list<std::pair<Name, Entry>> m_withdrawn;  ///< never found, never destroyed
    std::map<Name, Entry*> m_newest;
};

}  // namespace tesk
