#pragma once

#include <span>

#include "model/pattern/PropertyAccess.h"

namespace zorvgui::internal::form::model {

/// The properties of one class: its own, in declaration order, and through `super` the inherited ones.
struct PropertyTable {
    /// Null for an index that the class does not use.
    PropertyAccess const* find(std::size_t index) const noexcept {
        return findIf([index](PropertyAccess const& access) { return access.index == index; });
    }

    /// Null for a property that the class does not have. Sibling classes reuse indices, so an equal index proves
    /// nothing.
    PropertyAccess const* find(meta::Property const& property) const {
        if (!property) return nullptr;
        return findIf([&, index = property->getIndex()](PropertyAccess const& access) {
            return access.index == index && access.property() == property;
        });
    }

    template <class Matches>
    PropertyAccess const* findIf(Matches matches) const {
        for (PropertyTable const* level = this; level; level = level->super)
            for (PropertyAccess const* access : level->own)
                if (matches(*access)) return access;
        return nullptr;
    }

    /// Visits the most derived class first.
    template <class Visit>
    void forEach(Visit visit) const {
        for (PropertyTable const* level = this; level; level = level->super)
            for (PropertyAccess const* access : level->own) visit(*access);
    }

    PropertyTable const* super;
    std::span<PropertyAccess const* const> own;
};

}  // namespace zorvgui::internal::form::model
