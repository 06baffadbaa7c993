/*
 * Keeps elements in a hash table with linear probing, where a search starts at the home slot given
 * by the hash and ends at the first free one. Callers must call `reserveOne` before `insert`,
 * which does not grow the table.
 */
#include "zorvapp_form_datamodel/platform/framework/ElementIndex.h"

#include <utility>

#include "zorvapp_form_datamodel/platform/framework/ModelElement.h"

namespace kz::zero {

// For an unknown UUID this copies the empty handle of a free slot.
ModelElement ElementIndex::find(boost::uuids::uuid const& uuid) const noexcept { return m_slots[locate(uuid)].element; }

void ElementIndex::reserveOne() {
    // At most four fifths of the slots are filled: 16 slots take 12 elements, and room for a 13th
    // doubles them to 32.
    if ((m_size + 1) * 5 <= m_slots.size() * 4) return;
    for (Slot& slot : std::exchange(m_slots, std::vector<Slot>(m_slots.size() * 2)))
        if (!slot.element.isEmpty()) place(std::move(slot));
}

void ElementIndex::insert(ModelElement const& element) noexcept {
    place({element.hash(), element});
    ++m_size;
}

void ElementIndex::erase(boost::uuids::uuid const& uuid) noexcept {
    std::size_t hole = locate(uuid);
    if (m_slots[hole].element.isEmpty()) return;

    // Close the gap: move back each later slot of the run whose home is not beyond the hole.
    ModelElement const erased = std::move(m_slots[hole].element);
    // With the hole at 3, an element in slot 5 whose home is 2 moves back (3 >= 2), but one whose
    // home is 4 stays (1 < 2), as a search for it never passes slot 3.
    for (std::size_t next = wrap(hole + 1); !m_slots[next].element.isEmpty(); next = wrap(next + 1))
        if (wrap(next - m_slots[next].hash) >= wrap(next - hole))
            m_slots[std::exchange(hole, next)] = std::move(m_slots[next]);
    // The erased element's reference is dropped on return, when the table is whole again.
    --m_size;
}

std::size_t ElementIndex::locate(boost::uuids::uuid const& uuid) const noexcept {
    std::size_t const hash = services::hashers::KZ0Hasher<boost::uuids::uuid>()(uuid);
    // The loop ends because `reserveOne` leaves some slots free.
    for (std::size_t position = wrap(hash);; position = wrap(position + 1)) {
        Slot const& slot = m_slots[position];
        if (slot.element.isEmpty() || (slot.hash == hash && slot.element->getUuid() == uuid)) return position;
    }
}

void ElementIndex::place(Slot slot) noexcept {
    std::size_t position = wrap(slot.hash);
    while (!m_slots[position].element.isEmpty()) position = wrap(position + 1);
    m_slots[position] = std::move(slot);
}

}  // namespace kz::zero
