/*
 * Restores, compares and reports properties saved before an edit. An entry with a state object
 * leaves the work to it; any other goes through its PropertyAccess and plain value.
 */
#include "model/pattern/Snapshot.h"

namespace zorvgui::internal::form::model {

void Snapshot::restore() noexcept {
    for (Entry& entry : m_entries) {
        if (entry.state)
            entry.state->restore();
        else
            entry.access->restore(*getElement(), entry.value);
    }
}

void Snapshot::revertUnchanged(Element* element) noexcept {
    // A property set from 1 to 2 and back to 1 loses its changed mark here, and getOldValue then
    // passes over its entry.
    for (Entry const& entry : m_entries)
        if (entry.state ? entry.state->isUnchanged() : entry.access->holds(*element, entry.value))
            clearChanged(entry.access->index);
}

Value Snapshot::getOldValue(meta::Property const& property, AccessTag tag) const {
    for (Entry const& entry : m_entries) {
        if (!isChanged(entry.access->index) || entry.access->property() != property) continue;
        Value old = entry.state ? entry.state->getOldValue() : entry.value;
        if (old.type.isEmpty()) old.type = property->getType();
        return old;
    }
    return Storage::getOldValue(property, tag);
}

}  // namespace zorvgui::internal::form::model
