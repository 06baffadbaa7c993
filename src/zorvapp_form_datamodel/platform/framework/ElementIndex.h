#pragma once

#include <vector>

#include "zorvapp_form_datamodel/platform/framework/Handle.h"

namespace kz::zero {

/// A model's elements by UUID, in an open-addressed table that holds one reference to each.
///
/// The table never shrinks, so an undo can put back what was erased without allocating.
class ElementIndex {
public:
    std::size_t size() const noexcept { return m_size; }

    ModelElement find(boost::uuids::uuid const& uuid) const noexcept;

    /// Makes room for one more element.
    void reserveOne();
    /// There must be room, and no element with the same UUID.
    void insert(ModelElement const& element) noexcept;
    void erase(boost::uuids::uuid const& uuid) noexcept;

    template <class Visit>
    void forEach(Visit visit) const {
        for (Slot const& slot : m_slots)
            if (!slot.element.isEmpty()) visit(slot.element);
    }

private:
    struct Slot {
        std::size_t hash = 0;  ///< kept here so that probing and growing need not touch the elements
        ModelElement element;
    };

    std::size_t wrap(std::size_t position) const noexcept { return position & (m_slots.size() - 1); }
    /// The slot that holds the UUID, or the free one that ends its run.
    std::size_t locate(boost::uuids::uuid const& uuid) const noexcept;
    void place(Slot slot) noexcept;

    std::vector<Slot> m_slots = std::vector<Slot>(16);
    std::size_t m_size = 0;
};

}  // namespace kz::zero
