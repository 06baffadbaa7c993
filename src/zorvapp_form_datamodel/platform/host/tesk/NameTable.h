#pragma once

#include <deque>
#include <map>

#include "zorvapp_form_datamodel/platform/framework/NeverDestroyed.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSInterned.h"

namespace tesk {

/// Owns everything that was ever registered, at a fixed address, and finds the newest entry of each name.
template <class Entry>
class NameTable {
public:
    /// Never destroyed: scripting objects in static storage need their classes while the process exits.
    static NameTable& instance() {
        static kz::zero::NeverDestroyed<NameTable> table;
        return *table;
    }

    template <class Info>
    Entry& add(COSInterned name, Info info) {
        Entry& entry = m_entries.emplace_back(name, std::move(info));
        m_newest[name] = &entry;
        return entry;
    }

    Entry* find(COSInterned name) const {
        auto const found = m_newest.find(name);
        return found != m_newest.end() ? found->second : nullptr;
    }

private:
    std::deque<Entry> m_entries;
    std::map<COSInterned, Entry*> m_newest;
};

}  // namespace tesk
