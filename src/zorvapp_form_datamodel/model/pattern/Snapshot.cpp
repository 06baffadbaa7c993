/*
 * Restores, prunes and reads a snapshot by handing each saved entry back to the access object that
 * filled it.
 */
#include "zorvapp_form_datamodel/model/pattern/Snapshot.h"

namespace zorvgui::internal::form::model {

void Snapshot::restore() noexcept {
    forEach([this](PropertyAccess const& access, SavedProperty& saved) { access.restore(*getElement(), saved); });
}

void Snapshot::revertUnchanged(Element* element) noexcept {
    forEach([&](PropertyAccess const& access, SavedProperty& saved) {
        // Clears just the changed mark; the entry stays, which is why `getOldValue` tests
        // `isChanged` as well.
        if (access.isUnchanged(*element, saved)) clearChanged(access.index);
    });
}

Value Snapshot::getOldValue(meta::Property const& property, AccessTag tag) const {
    Value old;
    forEach([&](PropertyAccess const& access, SavedProperty& saved) {
        if (isChanged(access.index) && access.property() == property) old = access.oldValue(saved);
    });
    // `old` still has no type when no changed entry matched.
    return old.type ? old : Storage::getOldValue(property, tag);
}

}  // namespace zorvgui::internal::form::model
