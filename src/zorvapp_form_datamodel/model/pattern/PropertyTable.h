#pragma once

#include <span>

#include "zorvapp_form_datamodel/model/pattern/PropertyAccess.h"

namespace zorvgui::internal::form::model {

/// The properties of one class: its own, in declaration order, and through `super` the inherited ones.
struct PropertyTable {
    /// Null for an index that the class does not use.
    PropertyAccess const* find(std::size_t index) const noexcept {
        PropertyTable const* level = this;
        while (index < level->firstIndex) level = level->super;
        return index - level->firstIndex < level->indexed.size() ? level->indexed[index - level->firstIndex] : nullptr;
    }

    /// Null for a property that the class does not have. Sibling classes reuse indices, so an equal index proves
    /// nothing.
    PropertyAccess const* find(meta::Property const& property) const {
        if (!property) return nullptr;
        if (PropertyAccess const* const likely = find(property->getIndex()); likely && likely->property() == property)
            return likely;
        PropertyAccess const* unindexed = nullptr;
        forEach([&](PropertyAccess const& access) {
            if (access.property() == property) unindexed = &access;
        });
        return unindexed;
    }

    /// Visits the most derived class first.
    template <class Visit>
    void forEach(Visit visit) const {
        for (PropertyTable const* level = this; level; level = level->super)
            for (PropertyAccess const* access : level->own) visit(*access);
    }

    PropertyTable const* super;
    std::span<PropertyAccess const* const> own;
    std::span<PropertyAccess const* const> indexed;  ///< the own ones that have an index, from `firstIndex` on
    std::size_t firstIndex;
};

}  // namespace zorvgui::internal::form::model
