#pragma once

#include <boost/container/small_vector.hpp>

#include "model/pattern/PropertyAccess.h"
#include "platform/framework/Storage.h"

namespace zorvgui::internal::form::model {

/// The snapshot of an element of any class. It holds just the properties that were saved, so its cost does not grow
/// with the class.
class Snapshot final : public Element::Storage {
public:
    explicit Snapshot(Element const& element) noexcept : Storage(element) {}

    /// The framework asks once per property.
    void save(PropertyAccess const& access) {
        // Made first: `emplace_back` would leave the earlier entries moved from if this failed while the vector grew.
        Entry entry{access.save(*getElement()), &access};
        m_entries.push_back(std::move(entry));
    }

    void restore() noexcept;

    void revertUnchanged(Element* element) noexcept override;
    Value getOldValue(meta::Property const& property, AccessTag tag) const override;

private:
    struct Entry : SavedProperty {
        PropertyAccess const* access;
    };

    boost::container::small_vector<Entry, 1> m_entries;
};

}  // namespace zorvgui::internal::form::model
