#pragma once

#include <forward_list>

#include "zorvapp_form_datamodel/model/pattern/PropertyAccess.h"
#include "zorvapp_form_datamodel/platform/framework/Storage.h"

namespace zorvgui::internal::form::model {

/// The snapshot of an element of any class. It holds just the properties that were saved, so its cost does not grow
/// with the class.
class Snapshot final : public Element::Storage {
public:
    explicit Snapshot(Element const& element) noexcept : Storage(element) {}

    /// The framework asks once per property.
    void save(PropertyAccess const& access) {
        Entry& entry = m_first.access ? m_others.emplace_front() : m_first;
        access.save(*getElement(), entry);
        entry.access = &access;
    }

    void restore() noexcept;
    void revertUnchanged(Element* element) noexcept override;
    Value getOldValue(meta::Property const& property, AccessTag tag) const override;

private:
    struct Entry : SavedProperty {
        PropertyAccess const* access = nullptr;  ///< null until the save has succeeded
    };

    void forEach(auto visit) const {
        if (m_first.access) visit(*m_first.access, m_first);
        for (Entry& entry : m_others)
            if (entry.access) visit(*entry.access, entry);
    }

    // Mutable, because the old value of a collection is made on request.
    mutable Entry m_first;  ///< most snapshots need no other
    mutable std::forward_list<Entry> m_others;
};

}  // namespace zorvgui::internal::form::model
